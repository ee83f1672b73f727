#pragma once

#include "devserver/Http.h"

#include <QAbstractHttpServer>

#include <functional>

namespace DevServer {

struct Certificate;

/// One port on the loopback address.
class Listener : public QAbstractHttpServer {
public:
    /// Takes any free port when the preferred one is 0 or in use, and speaks TLS when given a certificate.
    explicit Listener(quint16 preferredPort, const Certificate* certificate = nullptr);

    std::function<Response(const Request&)> onRequest;
    /// The one path at which a WebSocket may be opened; none when empty.
    QString socketPath;

    quint16 Port() const { return _port; }
    QString Origin() const;

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    bool _isSecure;
    quint16 _port = 0;
};

} // namespace DevServer
