#pragma once

#include "devserver/core/Replies.h"
#include "devserver/core/Topic.h"

namespace DevServer {

class Call;
class Matches;
class World;

/// Hands a player the open events, again and again until their ids come back in the right list.
class EventsFeed : public Topic {
public:
    EventsFeed(World& world, Matches& matches) : _world(world), _matches(matches) {}

    void AddRoutes(Router& router) override;

private:
    Response Poll(const Call& call);

    World& _world;
    Matches& _matches;
};

} // namespace DevServer
