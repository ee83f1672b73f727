/*
 * Pays coins against claim records kept on the account: a route tests whether its claim is open,
 * marks it as used and ends in Give, which adds the coins and answers with the user record. Timed
 * gifts compare a stored time with the world's clock, single gifts use a set of names, and a level
 * prize uses up a waiting id. SeasonInfo only reports the timers and the step.
 */
#include "devserver/rewards/FreeCoins.h"

#include "devserver/core/ErrorCode.h"
#include "devserver/core/World.h"

namespace DevServer {

constexpr qint64 VideoInterval = 3 * Hour;

void FreeCoins::AddRoutes(Router& router) {
    router.Add("POST", "/api/user/me/season-info", Bind(this, &FreeCoins::SeasonInfo));
    router.Add("POST", "/api/user/daily_prize", Bind(this, &FreeCoins::DailyPrize));
    router.Add("POST", "/api/user/coin/video/1", Bind(this, &FreeCoins::Video));
    router.Add("GET", "/api/user/give-levelup-prize/{int}", Bind(this, &FreeCoins::LevelUpPrize));

    // The pointer to a member lets the amount be read from the economy when the gift is claimed,
    // not when the routes are added.
    const auto addGift = [&](const QString& gift, int Economy::*coins) {
        router.Add("POST", "/api/user/coin/" + gift, [this, gift, coins](const Call& call) {
            return GiveOnce(call.Player(), gift, _world.economy.*coins);
        });
    };
    addGift("telegram", &Economy::followCoins);
    addGift("instagram", &Economy::followCoins);
    addGift("vote", &Economy::voteCoins);
}

Response FreeCoins::SeasonInfo(const Call& call) const {
    const Account& player = call.Player();
    return Envelope({{"endSeasonRemainingTime", std::max<qint64>(0, _world.seasonEndsAt - _world.Now())},
                     {"dailyPrizeRemainingTime", TimeUntil(player.claims.lastDailyPrizeAt, Day)},
                     {"dailyPrizeSteps", _world.economy.dailyPrizes},
                     {"currentStep", DailyStep(player)}});
}

Response FreeCoins::DailyPrize(const Call& call) {
    Account& player = call.Player();
    if (TimeUntil(player.claims.lastDailyPrizeAt, Day) > 0)
        return Deny(ErrorCode::AlreadyGiven, "today's prize was claimed");
    // The step must be read before the claim time is overwritten: afterwards the last claim would
    // be now, and a missed day could no longer be seen.
    const int step = DailyStep(player);
    player.claims.lastDailyPrizeAt = _world.Now();
    player.claims.dailyPrizeStep = step + 1;
    return Give(player, _world.economy.dailyPrizes.at(static_cast<std::size_t>(step)));
}

Response FreeCoins::Video(const Call& call) {
    Account& player = call.Player();
    if (TimeUntil(player.claims.lastVideoCoinsAt, VideoInterval) > 0)
        return Deny(ErrorCode::AlreadyGiven, "the last video was too recent");
    player.claims.lastVideoCoinsAt = _world.Now();
    return Give(player, _world.economy.videoCoins);
}

Response FreeCoins::LevelUpPrize(const Call& call) {
    // The erase both tests for the id and uses it up, so a second call with it is denied.
    if (call.Player().claims.openLevelUps.erase(call.PathInt()) == 0)
        return Deny(ErrorCode::NotApplicable, "no prize waits under this id");
    return Give(call.Player(), _world.economy.levelUpCoins);
}

Response FreeCoins::GiveOnce(Account& player, const QString& gift, int coins) {
    if (!player.claims.gifts.insert(gift).second)
        return Deny(ErrorCode::AlreadyGiven, "given before");
    return Give(player, coins);
}

Response FreeCoins::Give(Account& player, int coins) {
    player.coins += coins;
    return Envelope(_world.UserRecord(player, true));
}

qint64 FreeCoins::TimeUntil(qint64 lastClaimAt, qint64 interval) const {
    // Zero stands for never claimed, so there is no wait. A claim 2 hours ago with an interval of
    // 3 hours leaves 1 hour.
    return lastClaimAt == 0 ? 0 : std::max<qint64>(0, lastClaimAt + interval - _world.Now());
}

// The ladder starts again after its last step, and after a missed day.
int FreeCoins::DailyStep(const Account& player) const {
    // The next prize opens after one day, and the step is kept until two have passed: a claim
    // after 47 hours goes on, one after 48 hours gets step 0. With 7 prizes a stored step of 7
    // also wraps to 0. The list must not be empty, since its size is the divisor.
    const bool missedADay =
        player.claims.lastDailyPrizeAt != 0 && TimeUntil(player.claims.lastDailyPrizeAt, 2 * Day) == 0;
    return missedADay ? 0 : player.claims.dailyPrizeStep % static_cast<int>(_world.economy.dailyPrizes.size());
}

} // namespace DevServer
