#pragma once

#include "devserver/core/Router.h"
#include "devserver/core/Topic.h"

namespace DevServer {

/// The asset service: what a player has of energy, awards and cosmetics.
class Assets : public Topic {
public:
    explicit Assets(World& world) : _world(world) {}

    void AddRoutes(Router& router) override;

private:
    Response EnergyConfig(const Call& call) const;
    Response UserEnergy(const Call& call) const;
    Response Awards(const Call& call) const;
    Response Cosmetics(const Call& call) const;

    World& _world;
};

/// Counts a video watched for energy, or refuses the request when the period's allowance is used up.
void CountEnergyVideo(World& world, Account& player);

} // namespace DevServer
