#pragma once

#include "devserver/Socket.h"
#include "devserver/core/Topic.h"

#include <memory>

namespace DevServer {

class World;

/// Matchmaking, the running matches and their socket.
class Matches : public Topic {
public:
    explicit Matches(World& /*world*/) {}

    void AddRoutes(Router& /*router*/) override {}
    std::unique_ptr<Socket> Connect(SocketPeer /*peer*/) { return nullptr; }
};

} // namespace DevServer
