#pragma once

#include "devserver/core/Json.h"
#include "devserver/core/Time.h"

#include <array>

namespace DevServer {

/// One week's challenge: a run of wins, in stages. A loss fails it; a revive goes on from there, a retry from the
/// start.
struct Challenge {
    static constexpr std::array StageWins = {2, 2};
    static constexpr std::array ReviveCosts = {50, 100, 150};
    static constexpr std::array RetryCosts = {0, 30, 60};
    static constexpr std::array RewardCodes = {"COINS_300", "AVATAR_23", "ENERGY_HALF_HOUR", "AWARD_CHALLENGE"};

    int id = 0;
    qint64 startsAt = 0;

    static int TotalWins();
    qint64 RegistrationEndsAt() const { return startsAt + 6 * Day; }
    qint64 EndsAt() const { return startsAt + 7 * Day; }
};

struct Subscription {
    enum class Status { InProgress, Success, Claimed, Locked, Failed, Closed };

    int id = 0;
    int userId = 0;
    int challengeId = 0;
    Status status = Status::InProgress;
    int wins = 0;
    int revives = 0;
    int retries = 0;
};

/// The records as the service publishes them.
Json ChallengeRecord(const Challenge& challenge, qint64 now, int unlockLevel);
Json SubscriptionRecord(const Subscription& subscription);

} // namespace DevServer
