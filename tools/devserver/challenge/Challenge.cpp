/*
 * Turns a challenge, and one player's subscription to it, into the JSON that the client reads. A
 * subscription holds only its total of wins, so the progress of each stage is worked out anew by
 * handing those wins out over StageWins in order. The checkpoints in both records are numbered
 * from 1 in that same order, which is how the progress in one is matched to the stage in the
 * other.
 */
#include "devserver/challenge/Challenge.h"

#include "devserver/core/Numbers.h"
#include "devserver/store/Catalogue.h"

#include <numeric>

namespace DevServer {
namespace {

using Status = Subscription::Status;

// The names are picked by the enum's value, so they must stay in the order of
// Subscription::Status. A value without a name makes at() throw.
const char* StatusName(Status status) {
    static constexpr std::array Names = {"IN_PROGRESS", "SUCCESS", "CLAIMED", "LOCKED", "FAILED", "CLOSED"};
    return Names.at(static_cast<std::size_t>(status));
}

/// Each stage is a checkpoint with one mission, and both are numbered from 1.
Json Checkpoints() {
    Json checkpoints = Json::array();
    int number = 0;
    // Each mission asks for the wins of its own stage, not for the running total: with stages of 2
    // and 2, both ask for 2.
    for (const int wins : Challenge::StageWins) {
        ++number;
        const Json mission = {{"id", number},
                              {"title", "بردن " + Grouped(wins) + " بازی"},
                              {"totalSteps", wins},
                              {"repeat", 1},
                              {"rewards", Json::array()}};
        checkpoints.push_back({{"id", number},
                               {"title", "مرحلهٔ " + Grouped(number)},
                               {"order", number},
                               {"saveProgress", false},
                               {"missions", Json::array({mission})},
                               {"rewards", Json::array()}});
    }
    return checkpoints;
}

/// `wins` are those left over from the earlier stages, negative when this one has not been reached.
Status StageStatus(const Subscription& subscription, int wins, int needed) {
    if (wins < 0)
        return Status::Locked;
    // An unfinished stage shares the state of the whole subscription, be it in progress, failed or
    // closed. A finished one is a success even if a later stage was lost, until the rewards are
    // claimed.
    if (wins < needed || subscription.status == Status::Claimed)
        return subscription.status;
    return Status::Success;
}

} // namespace

int Challenge::TotalWins() {
    return std::accumulate(StageWins.begin(), StageWins.end(), 0);
}

Json ChallengeRecord(const Challenge& challenge, qint64 now, int unlockLevel) {
    Json rewards = Json::array();
    // The result of FindProduct is used without a test, so every reward code must be in the
    // catalogue.
    for (const char* code : Challenge::RewardCodes)
        rewards.push_back({{"productId", FindProduct(code)->id}});
    // Both durations are counted from `now`. Two days after the start, four days are left to
    // subscribe and five to finish; during the seventh day the first span is negative.
    return {{"id", challenge.id},
            {"title", "فاتح قلعه‌ها"},
            {"startDate", IsoDate(challenge.startsAt)},
            {"subscriptionDeadline", IsoDate(challenge.RegistrationEndsAt())},
            {"finishDate", IsoDate(challenge.EndsAt())},
            {"image", ""},
            {"subscriptionDeadlineDuration", WholeSeconds(challenge.RegistrationEndsAt() - now)},
            {"finishDateDuration", WholeSeconds(challenge.EndsAt() - now)},
            {"maxAllowedRevive", Challenge::ReviveCosts.size()},
            {"reviveCost", Challenge::ReviveCosts},
            {"maxAllowedRetry", Challenge::RetryCosts.size()},
            {"retryCost", Challenge::RetryCosts},
            {"descriptions",
             Json::array({Grouped(Challenge::TotalWins()) + " بازی رو پشت سر هم ببر و جایزه بگیر!",
                          "اگه باختی، می‌تونی با سکه از همون‌جا ادامه بدی.",
                          "بازی‌های دوستانه حساب نمی‌شن."})},
            {"minLevelToUnlock", unlockLevel},
            {"totalCheckpoints", Challenge::StageWins.size()},
            {"active", true},
            {"checkpoints", Checkpoints()},
            {"rewards", rewards}};
}

Json SubscriptionRecord(const Subscription& subscription) {
    Json checkpoints = Json::array();
    int wins = subscription.wins;
    int number = 0;
    for (const int needed : Challenge::StageWins) {
        ++number;
        const char* status = StatusName(StageStatus(subscription, wins, needed));
        // With 3 wins over stages of 2 and 2, the first mission shows 2 and the second 1. With 1
        // win the second is left with -1, which is shown as 0 and locked.
        const Json mission = {
            {"missionId", number}, {"round", 1}, {"currentStep", std::clamp(wins, 0, needed)}, {"status", status}};
        checkpoints.push_back(
            {{"checkpointId", number}, {"status", status}, {"userMissionData", Json::array({mission})}});
        // Left unclamped on purpose: a negative rest is how StageStatus recognises a stage not
        // reached yet, while a rest of 0 means that it has just been opened.
        wins -= needed;
    }
    return {{"id", subscription.id},
            {"userId", subscription.userId},
            {"status", StatusName(subscription.status)},
            {"challengeId", subscription.challengeId},
            {"retryCount", subscription.retries},
            {"reviveCount", subscription.revives},
            {"checkpoints", checkpoints}};
}

} // namespace DevServer
