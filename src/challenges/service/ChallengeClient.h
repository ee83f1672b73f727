#pragma once

#include "challenges/service/ChallengeRecords.h"
#include "platform/core/Task.h"

namespace Tessaron::Server {

/// The challenge service. Only the business errors named here keep their type; any other failure is a plain Error.
class ChallengeClient {
public:
    ChallengeClient();

    /// Empty when none is running.
    Task<std::vector<ChallengeData>> GetActiveChallenges() const;
    /// Raises ChallengeSubscriptionException, or DuplicateRequestException when the player has subscribed before.
    Task<SubscriptionData> Subscribe(int challengeId, int userId) const;
    Task<std::optional<SubscriptionData>> GetSubscriptionData(int challengeId, int userId) const;
    /// These two raise ChallengeConflictException when the service refuses.
    Task<SubscriptionData> Retry(int challengeId, int userId) const;
    Task<SubscriptionData> Revive(int challengeId, int userId) const;
    Task<SubscriptionData> Claim(int challengeId, int userId) const;

private:
    QString Subscriptions(int challengeId) const;
    QString Subscription(int challengeId, int userId, const QString& action = {}) const;

    QString _baseUrl;
};

} // namespace Tessaron::Server
