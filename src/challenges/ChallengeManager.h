#pragma once

#include "challenges/service/ChallengeClient.h"
#include "foundation/core/Singleton.h"
#include "platform/core/Event.h"

namespace Tessaron::Challenge {

/// Holds the active challenge and the player's subscription. The service decides every change; this applies it.
class ChallengeManager : public Singleton<ChallengeManager> {
public:
    using ChallengeData = Server::ChallengeData;
    using SubscriptionData = Server::SubscriptionData;

    static constexpr auto ActiveChallengeKey = "ActiveChallengeKey";
    static constexpr auto ChallengeSubscriptionKey = "ChallengeSubscriptionKey";
    static constexpr int MaxFreeRetry = 1;
    /// Between two reads of the subscription while the service does not answer.
    static constexpr double SettleRetrySeconds = 10;

    /// The challenge that the player has subscribed to, else the running one; fetched only when none is held.
    Task<std::optional<ChallengeData>> GetActiveChallenges();
    /// The same for callers that cannot go on without one.
    Task<ChallengeData> RequireActiveChallenge();
    void ClearChallenge();
    void OnUpdateActiveChallenge(const ChallengeData& challenge);
    std::optional<ChallengeData> LoadChallengeData() const;
    void SaveChallengeData(const ChallengeData& challenge) const;

    // Each of these applies the service's answer. When the answer is lost they raise a NoAnswerException, and read the
    // subscription again until the service answers, since it may have booked the call all the same.
    Task<SubscriptionData> Subscribe(int challengeId);
    Task<SubscriptionData> ReloadSubscriptionData(int challengeId);
    Task<SubscriptionData> Revive(int challengeId);
    Task<SubscriptionData> Retry(int challengeId);
    Task<SubscriptionData> Claim(int challengeId);

    void OnUpdateSubscription(const std::optional<SubscriptionData>& reported);
    std::optional<SubscriptionData> GetSubscriptionData();
    /// A stored text that does not parse, or that is another user's, counts as none.
    std::optional<SubscriptionData> LoadSubscriptionData();
    void SaveSubscriptionData(const SubscriptionData& subscription) const;
    void RemoveSubscription();

    /// Whether the player has failed and can still revive.
    bool HasSubscriptionWithFailedStatus() const;
    /// The steps done and needed in the checkpoint that is being played.
    int CurrentStep() const;
    int TotalStep() const;

    /// The products of everything that has been claimed.
    std::vector<int> FillRewardIds() const;
    void HandleChallengeReward(std::vector<int> productIds);

    void SendEvent(const QString& eventName) const;
    TextMap GetEventBody() const;

    Event<> OnUpdateActiveChallengeEvent;
    Event<> OnUpdateSubscriptionDataEvent;
    QDateTime GetChallengeFromServerTime;

private:
    const ChallengeData* SubscribedChallenge();
    void Activate(const ChallengeData& challenge);
    SubscriptionData Apply(const SubscriptionData& reported);
    Task<SubscriptionData> ApplyAnswer(int challengeId, Task<SubscriptionData> call);
    void Settle(int challengeId);
    Task<> ReloadUntilAnswered(int challengeId);
    const Server::SubscriptionCheckPoint* CurrentCheckpoint() const;
    Task<> GrantRewards(std::vector<int> productIds);
    void ReloadProfile();

    std::optional<ChallengeData> _challengeData;
    std::optional<SubscriptionData> _subscriptionData;
    std::vector<ChallengeData> _challengesDataList;
    Server::ChallengeClient _challengeClient;
    bool _isSettling = false;
};

} // namespace Tessaron::Challenge
