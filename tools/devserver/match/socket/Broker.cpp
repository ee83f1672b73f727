/*
 * Speaks a small part of STOMP with its connections. Text arrives at a `Connection`, goes through
 * `Broker::Receive` for parsing and `Dispatch` for the command, and a SEND ends in the handler;
 * `Publish` takes the way back to each subscriber. The caller of `Connect` owns the connection,
 * while the shared registry lists it by plain pointer, so it must take itself off the list before
 * it dies.
 */
#include "devserver/match/socket/Broker.h"

#include "devserver/core/Replies.h"

namespace DevServer {

class Broker::Connection : public Socket {
public:
    Connection(const std::shared_ptr<Registry>& registry, SocketPeer client)
        : peer(std::move(client)), _registry(registry) {
        registry->connections.push_back(this);
    }

    ~Connection() override { Detach(); }

    void Receive(const QString& text) override {
        // Once the broker is gone or the connection has hung up, the lock fails and the text is
        // dropped.
        if (const auto registry = _registry.lock())
            registry->broker.Receive(*this, text);
    }

    void HangUp() {
        // Off the list first, so that nothing more is published to a peer that is being closed.
        Detach();
        if (peer.close)
            peer.close();
    }

    SocketPeer peer;
    bool greeted = false;
    /// The subscription's id by its destination.
    std::map<QString, QString> subscriptions;

private:
    void Detach() {
        if (const auto registry = _registry.lock())
            std::erase(registry->connections, this);
        // Makes a second call do nothing, as when the destructor follows `HangUp`.
        _registry.reset();
    }

    std::weak_ptr<Registry> _registry;
};

// The registry refers to this very object, so a broker has to stay where it was built.
Broker::Broker(Handler handler)
    : _handler(std::move(handler)), _registry(std::make_shared<Registry>(Registry{*this, {}})) {}

std::unique_ptr<Socket> Broker::Connect(SocketPeer peer) {
    return std::make_unique<Connection>(_registry, std::move(peer));
}

bool Broker::HasSubscribers(const QString& destination) const {
    return std::ranges::any_of(_registry->connections, [&destination](const Connection* connection) {
        return connection->subscriptions.contains(destination);
    });
}

void Broker::Publish(const QString& destination, const QByteArray& body) {
    for (Connection* connection : _registry->connections) {
        const auto subscription = connection->subscriptions.find(destination);
        if (subscription == connection->subscriptions.end())
            continue;
        // The id counts deliveries, not publications: two subscribers to the first one get 1 and
        // 2. The length is in UTF-8 bytes, not characters.
        const Frame frame{"MESSAGE",
                          {{"destination", destination},
                           {"subscription", subscription->second},
                           {"message-id", QString::number(++_lastMessageId)},
                           {"content-type", "application/json"},
                           {"content-length", QString::number(body.size())}},
                          QString::fromUtf8(body)};
        connection->peer.send(frame.Text());
    }
}

void Broker::Receive(Connection& connection, const QString& text) {
    const bool isHeartBeat = text.trimmed().isEmpty();
    if (isHeartBeat)
        return;
    try {
        const std::optional<Frame> frame = Frame::Parse(text);
        if (!frame)
            throw Malformed("not a STOMP frame");
        Dispatch(connection, *frame);
    } catch (const Refusal& refusal) {
        // A refusal without a client's fault is answered in the same way but not recorded.
        if (refusal.fault != ClientFault::None)
            _faults.append(refusal.detail);
        // Has to go out before `HangUp`, which closes the peer.
        connection.peer.send(Frame{"ERROR", {{"message", refusal.type}}, refusal.detail}.Text());
        connection.HangUp();
    }
}

void Broker::Dispatch(Connection& connection, const Frame& frame) {
    const QString destination = frame.Header("destination");
    if (!connection.greeted) {
        // A list such as "1.0,1.1" will do. Once greeted, a second CONNECT falls through to the
        // refusal at the end.
        if (frame.command != "CONNECT" || !frame.Header("accept-version").split(',').contains("1.1") ||
            frame.Header("host").isEmpty())
            throw Malformed("a connection begins with CONNECT for version 1.1, naming the host");
        connection.greeted = true;
        // The heart-beat "0,0" promises none and asks for none.
        connection.peer.send(Frame{"CONNECTED", {{"version", "1.1"}, {"heart-beat", "0,0"}}}.Text());
    } else if (frame.command == "SUBSCRIBE" && !destination.isEmpty() && !frame.Header("id").isEmpty()) {
        // A second SUBSCRIBE to the same destination replaces the id, so a connection gets each
        // publication once.
        connection.subscriptions[destination] = frame.Header("id");
    } else if (frame.command == "SEND" && frame.Header("content-type").startsWith("application/json")) {
        _handler(destination, frame.body.toUtf8());
    } else if (frame.command == "DISCONNECT") {
        connection.HangUp();
    } else {
        throw Malformed("an unexpected or incomplete " + frame.command + " frame");
    }
}

} // namespace DevServer
