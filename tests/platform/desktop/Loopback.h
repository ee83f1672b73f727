#pragma once

#include "support/platform/LoopTest.h"

#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>

/// A self-signed certificate for 127.0.0.1 and its key, made by the openssl command.
struct TestIdentity {
    QByteArray certificatePem;
    /// The DER of the PKCS #1 RSAPublicKey.
    QByteArray publicKey;
    QSslConfiguration tls;

    static TestIdentity Generate();
};

/// A bare HTTP server on the loopback address that can misbehave. It speaks TLS when it has an identity.
class LoopbackServer : public QTcpServer {
public:
    explicit LoopbackServer(std::optional<TestIdentity> identity = {});

    QString Url(const QString& path = "/") const;
    static QByteArray Reply(int status, const QByteArray& body = {}, const QByteArray& headers = {});

    /// Gets each whole request as it was on the wire.
    std::function<void(const QByteArray& request, QTcpSocket& socket)> onRequest = [](auto&, QTcpSocket& socket) {
        socket.write(Reply(200, "hello"));
    };

    std::optional<TestIdentity> identity;
    /// While set, the connections that open get no answer, not even to their handshake, and never will.
    bool holding = false;
    QList<QByteArray> requests;
    /// Every byte of every request, whole or not.
    QByteArray received;
    int opened = 0;
    int closed = 0;

private:
    void incomingConnection(qintptr descriptor) override;
    void Read(QTcpSocket& socket, QByteArray& pending);
};

/// Lets real sockets work while the frame loop's clocks stand still, until the condition holds.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition);

template <class T>
T Pump(Task<T> task) {
    if (!PumpUntil([&] { return task.IsDone(); }))
        throw std::logic_error("The task did not end");
    return task.Result();
}
