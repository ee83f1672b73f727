#pragma once

#include "devserver/core/Router.h"
#include "devserver/core/Topic.h"

namespace DevServer {

/// The ladder of prizes that all-time cups unlock.
class TrophyRoad : public Topic {
public:
    explicit TrophyRoad(World& world) : _world(world) {}

    void AddRoutes(Router& router) override;

private:
    Response Claim(const Call& call);

    World& _world;
};

} // namespace DevServer
