#pragma once

#include "platform/WebSocket.h"
#include "platform/desktop/net/Tls.h"

namespace Platform {

/// WebSockets over real sockets. Pings notice a dead line, which the operating system would take minutes to report.
class NetworkWebSockets : public WebSockets {
public:
    /// Seconds that an attempt may take to open; a poor phone line needs many for its handshakes.
    static constexpr double OpeningLimit = 20;
    /// Seconds without an answer after which an open line is given up.
    static constexpr double SilenceLimit = 9;

    explicit NetworkWebSockets(TlsTrust tls) : _tls(std::move(tls)) {}

    std::unique_ptr<WebSocket> Connect(const QString& url) override;

private:
    TlsTrust _tls;
};

} // namespace Platform
