/*
 * Gives tests a throwaway TLS identity, made by running openssl, and an HTTP server on real
 * loopback sockets. A connection that is accepted gets its own buffer, which Read fills until a
 * whole request is there; the request is then recorded and passed to onRequest, whose handler
 * writes the answer. The sockets work by signals, so a test must keep the event loop turning,
 * which PumpUntil does between checks of its condition.
 */
#include "Loopback.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSslKey>
#include <QSslSocket>
#include <QTest>

namespace {

constexpr int PatienceInMilliseconds = 60'000;

QByteArray Openssl(const QString& arguments, const QByteArray& input = {}) {
    QProcess process;
    process.start("openssl", arguments.split(' '));
    process.write(input);
    // Ends the input, so that a command reading the key from /dev/stdin sees its end instead of
    // waiting for more until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(PatienceInMilliseconds) || process.exitCode() != 0)
        throw std::runtime_error("openssl failed: " + process.readAllStandardError().toStdString());
    return process.readAllStandardOutput();
}

} // namespace

TestIdentity TestIdentity::Generate() {
    const QByteArray keyPem = Openssl("genrsa 2048");
    TestIdentity identity{
        Openssl("req -x509 -key /dev/stdin -subj /CN=test -addext subjectAltName=IP:127.0.0.1", keyPem),
        Openssl("rsa -RSAPublicKey_out -outform DER", keyPem),
        QSslConfiguration::defaultConfiguration(),
    };
    identity.tls.setLocalCertificate(QSslCertificate(identity.certificatePem));
    identity.tls.setPrivateKey(QSslKey(keyPem, QSsl::Rsa));
    identity.tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return identity;
}

LoopbackServer::LoopbackServer(std::optional<TestIdentity> identity) : identity(std::move(identity)) {
    // With no port given the system picks a free one, which Url reads back through serverPort.
    if (!listen(QHostAddress::LocalHost))
        throw std::runtime_error("Cannot listen on the loopback address");
}

QString LoopbackServer::Url(const QString& path) const {
    return QString("%1://127.0.0.1:%2").arg(identity ? "https" : "http").arg(serverPort()) + path;
}

QByteArray LoopbackServer::Reply(int status, const QByteArray& body, const QByteArray& headers) {
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n" + headers +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

void LoopbackServer::incomingConnection(qintptr descriptor) {
    ++opened;
    auto* socket = new QSslSocket(this);
    socket->setSocketDescriptor(descriptor);
    connect(socket, &QTcpSocket::disconnected, this, [this] { ++closed; });
    if (holding)
        return;
    // The mutable lambda owns the buffer, so a half-read request survives from one signal to the
    // next without mixing with other connections.
    connect(socket, &QTcpSocket::readyRead, this,
            [this, socket, pending = QByteArray()]() mutable { Read(*socket, pending); });
    if (identity) {
        // On offer, so that a client which would take it is found out.
        identity->tls.setAllowedNextProtocols({"h2", "http/1.1"});
        socket->setSslConfiguration(identity->tls);
        socket->startServerEncryption();
    }
}

void LoopbackServer::Read(QTcpSocket& socket, QByteArray& pending) {
    const QByteArray bytes = socket.readAll();
    received += bytes;
    pending += bytes;

    static const QRegularExpression length("content-length: (\\d+)", QRegularExpression::CaseInsensitiveOption);
    // A head of 100 bytes with a length of 20 is whole at 100 + 4 + 20 = 124 bytes. Without the
    // header the capture is empty and counts as 0, so the request ends with its head.
    const qsizetype headEnd = pending.indexOf("\r\n\r\n");
    if (headEnd < 0 || pending.size() < headEnd + 4 + length.match(pending.first(headEnd)).captured(1).toInt())
        return;
    requests << std::exchange(pending, {});
    onRequest(requests.last(), socket);
}

bool PumpUntil(const std::function<bool()>& condition) {
    return QTest::qWaitFor(
        [&] {
            LoopTest::Step(0);
            return condition();
        },
        PatienceInMilliseconds);
}
