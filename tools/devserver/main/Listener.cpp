/*
 * Opens one loopback port, with or without TLS, and translates between Qt's HTTP types and the
 * server's own Request and Response. Qt calls handleRequest from the event loop; onRequest must be
 * set by then, since calling an empty function throws.
 */
#include "devserver/main/Listener.h"

#include "devserver/main/Certificate.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QSslKey>
#include <QTcpSocket>

#include <stdexcept>

namespace DevServer {

Listener::Listener(quint16 preferredPort, const Certificate* certificate) : _isSecure(certificate != nullptr) {
    // TLS is set up first because it applies to the next call of listen.
    if (certificate)
        sslSetup(QSslCertificate(certificate->certificatePem), QSslKey(certificate->privateKeyPem, QSsl::Rsa));
    // A result of 0 means failure, while a preferred port of 0 asks the system for a free one. The
    // second attempt serves the case that the preferred port is taken.
    _port = listen(QHostAddress::LocalHost, preferredPort);
    if (_port == 0)
        _port = listen(QHostAddress::LocalHost);
    if (_port == 0)
        throw std::runtime_error("cannot listen on the loopback address");
}

QString Listener::Origin() const {
    return QString("%1://127.0.0.1:%2").arg(_isSecure ? "https" : "http").arg(_port);
}

// An upgrade is accepted at socketPath and turned down elsewhere, without reaching onRequest.
bool Listener::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    socket->setSocketOption(QAbstractSocket::LowDelayOption, true);
    // Qt completes the handshake of an upgrade that is accepted here.
    if (!request.value("Upgrade").isEmpty())
        return !socketPath.isEmpty() && request.url().path() == socketPath;

    const auto headers = request.headers();
    // Qt names the method "Get"; the rest of the server compares with "GET".
    const QByteArray method = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method()));
    const QString target = request.url().toString(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::FullyEncoded);
    const Response response =
        onRequest({method.toUpper(), Origin() + target, {headers.begin(), headers.end()}, request.body()});

    QHttpServerResponder responder = makeResponder(request, socket);
    // The responder writes straight to the connection, so status line, headers and body have to
    // follow in this order.
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(response.status));
    responder.writeHeader("Content-Type", response.contentType);
    responder.writeHeader("Content-Length", QByteArray::number(response.body.size()));
    responder.writeHeader("Cache-Control", "no-store");
    if (!response.location.isEmpty())
        responder.writeHeader("Location", response.location.toUtf8());
    responder.writeBody(response.body);
    return true;
}

void Listener::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

} // namespace DevServer
