#pragma once

#include "platform/Http.h"
#include "platform/desktop/net/Tls.h"

#include <QNetworkAccessManager>

#include <list>

namespace Platform {

/// HTTP over real sockets. It follows a redirect to another origin only for a request that carries nothing of value.
class NetworkHttp : public Http {
public:
    explicit NetworkHttp(TlsTrust tls) : _tls(std::move(tls)) {}

    Task<HttpResponse> Send(HttpRequest request) override;

private:
    struct Hop {
        HttpResponse response;
        QUrl redirectTarget;
    };

    /// Qt shows a certificate only to the request that happens to open a connection. So a request with a validator has
    /// a manager to itself, and takes over an idle one only if it accepts the certificate that was seen there.
    struct PinnedLine {
        QString origin;
        QByteArray certificate;
        std::unique_ptr<QNetworkAccessManager> manager = std::make_unique<QNetworkAccessManager>();
    };

    Task<Hop> SendOnce(HttpRequest request, double deadline);
    PinnedLine TakeLine(const HttpRequest& request);

    TlsTrust _tls;
    QNetworkAccessManager _sharedManager;
    std::list<PinnedLine> _idleLines;
};

} // namespace Platform
