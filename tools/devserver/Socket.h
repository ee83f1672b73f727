#pragma once

#include <QString>

#include <functional>

namespace DevServer {

/// The client's end of a socket. It may be called from inside `Socket::Receive`, `Server::Handle` and `Server::Tick`,
/// and must not call back into the server from there.
struct SocketPeer {
    std::function<void(const QString& text)> send;
    /// The server hangs up.
    std::function<void()> close;
};

/// The server's end of one WebSocket connection. Destroying it closes the connection; it may outlive the server.
class Socket {
public:
    virtual ~Socket() = default;

    /// One text message from the client.
    virtual void Receive(const QString& text) = 0;
};

} // namespace DevServer
