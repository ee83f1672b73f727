/*
 * Works out step progress and analytics fields from the challenge and subscription the manager
 * holds. The subscription supplies the checkpoint under way and its steps done, the challenge
 * supplies the step totals, and the two are joined by checkpoint id. Nothing here changes either
 * record.
 */
#include "challenges/ChallengeManager.h"

#include "foundation/analytics/AnalyticsManager.h"

namespace Tessaron::Challenge {

namespace {

using Status = Server::ChallengeSubscriptionStatus;

// Adds up in 64 bits and clamps at the end, so two missions of 2,000,000,000 steps give
// 2,147,483,647 instead of overflowing, and a negative sum gives 0.
template <class Mission>
int SumOf(const std::vector<Mission>& missions, int Mission::*steps) {
    qint64 sum = 0;
    for (const Mission& mission : missions)
        sum += mission.*steps;
    return static_cast<int>(std::clamp<qint64>(sum, 0, std::numeric_limits<int>::max()));
}

} // namespace

// Narrower than its name: a failed subscription that can no longer be revived gives false too.
bool ChallengeManager::HasSubscriptionWithFailedStatus() const {
    if (!_subscriptionData || _subscriptionData->status != Status::FAILED)
        return false;
    if (!_challengeData)
        Log::Error("user is give up in challenge : no challenge is active");
    return _challengeData && _subscriptionData->CanRevive(*_challengeData);
}

// The last match in list order wins. The pointer leads into _subscriptionData, so it must not be
// kept across a change of that record.
const Server::SubscriptionCheckPoint* ChallengeManager::CurrentCheckpoint() const {
    if (!_subscriptionData)
        return nullptr;
    const Server::SubscriptionCheckPoint* current = nullptr;
    for (const auto& checkpoint : _subscriptionData->checkpoints) {
        if (checkpoint.status == Status::IN_PROGRESS || checkpoint.status == Status::FAILED)
            current = &checkpoint;
    }
    return current;
}

int ChallengeManager::CurrentStep() const {
    const auto* current = CurrentCheckpoint();
    return current ? SumOf(current->userMissionData, &Server::SubscriptionMission::currentStep) : 0;
}

// A result of 0 can also mean that the challenge lists no checkpoint with the current id.
int ChallengeManager::TotalStep() const {
    const auto* current = CurrentCheckpoint();
    if (!current || !_challengeData)
        return 0;
    for (const auto& checkpoint : _challengeData->checkpoints) {
        if (checkpoint.id == current->checkpointId)
            return SumOf(checkpoint.missions, &Server::ChallengeMission::totalSteps);
    }
    return 0;
}

void ChallengeManager::SendEvent(const QString& eventName) const {
    AnalyticsManager::Instance()->SendEvent(eventName, GetEventBody());
}

TextMap ChallengeManager::GetEventBody() const {
    const SubscriptionData held = _subscriptionData.value_or(SubscriptionData());
    // The default record above only keeps the expressions below valid; without a subscription each
    // field reads "N/A", so a missing one is not mistaken for 0 retries.
    const auto ifHeld = [this](const QString& value) { return _subscriptionData ? value : "N/A"; };
    return {{"current_progress", ifHeld(TextOf(CurrentStep()))},
            {"challenge_status", ifHeld(NameOf(held.status))},
            {"retry_count", ifHeld(TextOf(held.retryCount))},
            {"revive_count", ifHeld(TextOf(held.reviveCount))}};
}

} // namespace Tessaron::Challenge
