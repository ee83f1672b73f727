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

    /// Qt's connections to one origin. Qt shows a certificate only to the request that happens to open a connection,
    /// so a line of pinned requests carries one request at a time, and is taken again only by a request whose validator
    /// accepts the certificate that was seen on it. The requests without a validator share a line.
    struct Line {
        QString origin;
        bool isPinned = false;
        QByteArray certificate;
        std::shared_ptr<QNetworkAccessManager> manager = std::make_shared<QNetworkAccessManager>();
    };
    struct Use;

    Task<Hop> SendOnce(HttpRequest request, double deadline);
    Line TakeLine(const HttpRequest& request);
    /// After a whole reply, so that the next request finds the connection open.
    void GiveBack(Line line);
    /// After anything else. Qt keeps the connections that it opened for a request given up, and queues the next
    /// request behind them, which waits for ever on one whose handshake never ends.
    void Retire(const Line& line);

    TlsTrust _tls;
    /// The shared lines, and the pinned ones that no request is using.
    std::list<Line> _lines;
};

} // namespace Platform
