#pragma once

#include "foundation/core/Singleton.h"
#include "platform/core/JsonRecord.h"

namespace Tessaron::Server {

struct SubscriptionData {
    int challengeId = 0;
    JSON_FIELDS(challengeId)
};

} // namespace Tessaron::Server

namespace Tessaron::Challenge {

class ChallengeManager : public Singleton<ChallengeManager> {
public:
    bool HasSubscriptionWithFailedStatus() const { return false; }
    void OnUpdateSubscription(const Server::SubscriptionData& /*subscription*/) {}
};

} // namespace Tessaron::Challenge
