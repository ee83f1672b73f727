#pragma once

#include "devserver/core/Router.h"
#include "devserver/core/Topic.h"

namespace DevServer {

/// The coins that are given away: for a video, for following the game, each day and on each new level.
class FreeCoins : public Topic {
public:
    explicit FreeCoins(World& world) : _world(world) {}

    void AddRoutes(Router& router) override;

private:
    Response SeasonInfo(const Call& call) const;
    Response DailyPrize(const Call& call);
    Response Video(const Call& call);
    Response LevelUpPrize(const Call& call);
    Response GiveOnce(Account& player, const QString& gift, int coins);
    Response Give(Account& player, int coins);

    qint64 TimeUntil(qint64 lastClaimAt, qint64 interval) const;
    int DailyStep(const Account& player) const;

    World& _world;
};

} // namespace DevServer
