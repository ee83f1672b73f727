#pragma once

#include "devserver/Socket.h"
#include "devserver/match/socket/Frame.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace DevServer {

/// Just enough of a STOMP broker: connections, their subscriptions, and a handler for what they send.
class Broker {
public:
    /// Throws a `Refusal` to have the connection closed with an ERROR frame.
    using Handler = std::function<void(const QString& destination, const QByteArray& body)>;

    explicit Broker(Handler handler);

    std::unique_ptr<Socket> Connect(SocketPeer peer);
    bool HasSubscribers(const QString& destination) const;
    void Publish(const QString& destination, const QByteArray& body);
    /// What was wrong with each frame that no correct client sends.
    const QStringList& Faults() const { return _faults; }

private:
    class Connection;

    void Receive(Connection& connection, const QString& text);
    void Dispatch(Connection& connection, const Frame& frame);

    /// Shared with the connections, which may outlive the broker and be outlived by it.
    struct Registry {
        Broker& broker;
        std::vector<Connection*> connections;
    };

    Handler _handler;
    std::shared_ptr<Registry> _registry;
    QStringList _faults;
    int _lastMessageId = 0;
};

} // namespace DevServer
