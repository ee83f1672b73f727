#pragma once

#include "devserver/match/run/Match.h"
#include "devserver/match/socket/Broker.h"

#include <random>

namespace DevServer {

/// The match socket: turns frames into messages to a match, and a match's answers into frames on its topic.
class Channel {
public:
    /// `find` gives the match with an id, or null.
    Channel(World& world, std::function<Match*(int)> find);

    std::unique_ptr<Socket> Connect(SocketPeer peer) { return _broker.Connect(std::move(peer)); }
    void Answer(const Match& match, const Message& message, Verdict verdict);
    const QStringList& Faults() const { return _broker.Faults(); }

private:
    void Receive(const QString& destination, const QByteArray& body);

    World& _world;
    std::function<Match*(int)> _find;
    Broker _broker;
    /// Draws apart from the world's, so that the shape of an answer changes nothing else that a seed decides.
    std::mt19937 _shapes;
};

} // namespace DevServer
