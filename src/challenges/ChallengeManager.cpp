/*
 * Keeps the active challenge and the player's subscription in memory, with copies in the
 * preferences, and raises an event when one changes. Answers from the service pass through Apply
 * to OnUpdateSubscription, which updates state, rewards and storage together. When an answer is
 * lost, Settle starts a background loop that reloads the subscription until the service replies.
 * The subscription also steers the choice of challenge: GetActiveChallenges prefers the one that
 * it names.
 */
#include "challenges/ChallengeManager.h"

#include "accounts/profile/Profile.h"
#include "accounts/profile/ProfileService.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "platform/core/Checked.h"
#include "server/errors/BusinessException.h"
#include "server/errors/RestClientException.h"

namespace Tessaron::Challenge {

namespace {

using Server::ChallengeData;
using Server::SubscriptionData;
using Status = Server::ChallengeSubscriptionStatus;
using ServiceApi::Exceptions::NoAnswerException;

int UserId() {
    return Service::Profile::ProfileService::Instance()->UserId();
}

template <class Record>
std::optional<Record> Stored(const QString& key) {
    try {
        return ParseJson<std::optional<Record>>(Platform::Preferences::Get().GetString(key));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// Only a first line of defence, with the price of the previous use: the service charges and has the last word.
void RequireCoins(const std::vector<int>& prices, int uses) {
    // With 2 uses so far, PriceAt gets 1. The subtraction is done in long long, so it cannot
    // overflow for any int, and an empty price list means no check here.
    if (!prices.empty() && !::Profile::Instance()->CanBuy(Server::PriceAt(prices, uses - 1LL)))
        throw Exceptions::InsufficientCoinException();
}

} // namespace

// The result points into _challengesDataList, so it must not be kept once that list is replaced or
// cleared. It is null without a subscription, or when the list lacks the subscribed challenge.
const ChallengeData* ChallengeManager::SubscribedChallenge() {
    const auto subscription = GetSubscriptionData();
    for (const ChallengeData& challenge : _challengesDataList) {
        if (subscription && challenge.id == subscription->challengeId)
            return &challenge;
    }
    return nullptr;
}

void ChallengeManager::Activate(const ChallengeData& challenge) {
    // Listeners ask for the challenge, and a finished one is fetched anew: announcing it each time would never end.
    const bool isOldNews = _challengeData == challenge && challenge.IsFinished();
    // The comparison above must come first, since after this assignment the two would be equal.
    _challengeData = challenge;
    if (!isOldNews)
        OnUpdateActiveChallengeEvent.Raise();
}

Task<std::optional<ChallengeData>> ChallengeManager::GetActiveChallenges() {
    if (const ChallengeData* subscribed = SubscribedChallenge()) {
        // Activated only when the id differs, so repeated calls do not raise the event again.
        if (!_challengeData || _challengeData->id != subscribed->id)
            Activate(*subscribed);
        co_return _challengeData;
    }
    // A running challenge is reused without a request; a finished one leads on to a fetch.
    if (_challengeData && !_challengeData->IsFinished())
        co_return _challengeData;

    auto fetched = co_await _challengeClient.GetActiveChallenges();
    if (fetched.empty()) {
        _challengeData.reset();
        co_return std::nullopt;
    }
    _challengesDataList = std::move(fetched);
    GetChallengeFromServerTime = Platform::Clock::Get().Now();
    // Looked up again because the list is new and may now hold the subscribed challenge. Otherwise
    // the first entry is taken, which exists since an empty answer has returned above.
    const ChallengeData* subscribed = SubscribedChallenge();
    Activate(subscribed ? *subscribed : _challengesDataList.front());
    co_return _challengeData;
}

Task<ChallengeData> ChallengeManager::RequireActiveChallenge() {
    const auto challenge = co_await GetActiveChallenges();
    co_return Required(challenge, "challenge");
}

// Clears memory only. The subscription and the stored challenge stay, and the next
// GetActiveChallenges has to fetch.
void ChallengeManager::ClearChallenge() {
    _challengesDataList.clear();
    _challengeData.reset();
}

void ChallengeManager::OnUpdateActiveChallenge(const ChallengeData& challenge) {
    const auto stored = LoadChallengeData();
    if (stored == challenge)
        return;
    // A stored subscription belongs to the old challenge. If id 4 is followed by id 5 it is
    // deleted; if only other fields of challenge 4 changed, it stays.
    if (stored && stored->id != challenge.id)
        Platform::Preferences::Get().DeleteKey(ChallengeSubscriptionKey);
    SaveChallengeData(challenge);
    OnUpdateActiveChallengeEvent.Raise();
}

std::optional<ChallengeData> ChallengeManager::LoadChallengeData() const {
    return Stored<ChallengeData>(ActiveChallengeKey);
}

void ChallengeManager::SaveChallengeData(const ChallengeData& challenge) const {
    Platform::Preferences::Get().SetString(ActiveChallengeKey, ToJson(challenge).Dump());
}

Task<SubscriptionData> ChallengeManager::Subscribe(int challengeId) {
    try {
        co_return Apply(co_await _challengeClient.Subscribe(challengeId, UserId()));
    } catch (const Exceptions::DuplicateRequestException&) {
        // Subscribed before, perhaps on another device: fetch that subscription.
    } catch (const Error& error) {
        Log::Error("subscription failed: {0} , message  : {1}", challengeId, error.Message());
        // Only a lost answer leaves open whether the subscription was booked. Other errors are the
        // final word, and both kinds are rethrown to the caller.
        if (dynamic_cast<const NoAnswerException*>(&error))
            Settle(challengeId);
        throw;
    }
    // Only the duplicate case gets here. The reload stands outside the handler because C++ does
    // not allow co_await in a catch block.
    co_return co_await ReloadSubscriptionData(_challengeData ? _challengeData->id : challengeId);
}

Task<SubscriptionData> ChallengeManager::ReloadSubscriptionData(int challengeId) {
    try {
        const auto subscription = co_await _challengeClient.GetSubscriptionData(challengeId, UserId());
        co_return Apply(Required(subscription, "subscription"));
    } catch (const Error& error) {
        Log::Error("Reload subscription data failed: {0} , message : {1}", challengeId, error.Message());
        throw;
    }
}

Task<SubscriptionData> ChallengeManager::Revive(int challengeId) {
    const int revives = Required(_subscriptionData, "subscription").reviveCount;
    // Checked before the client is called, so a player short of coins causes no request.
    RequireCoins(Required(_challengeData, "challenge").reviveCost, revives);
    co_return co_await ApplyAnswer(challengeId, _challengeClient.Revive(challengeId, UserId()));
}

Task<SubscriptionData> ChallengeManager::Retry(int challengeId) {
    // With MaxFreeRetry at 1, counts of 0 and 1 pass without a look at the coins. A count of 2 is
    // the first to be checked, against the price at index 1.
    if (const int retries = Required(_subscriptionData, "subscription").retryCount; retries > MaxFreeRetry)
        RequireCoins(Required(_challengeData, "challenge").retryCost, retries);
    co_return co_await ApplyAnswer(challengeId, _challengeClient.Retry(challengeId, UserId()));
}

Task<SubscriptionData> ChallengeManager::Claim(int challengeId) {
    co_return co_await ApplyAnswer(challengeId, _challengeClient.Claim(challengeId, UserId()));
}

SubscriptionData ChallengeManager::Apply(const SubscriptionData& reported) {
    OnUpdateSubscription(reported);
    // The caller gets the reported record even if it was CLOSED and the held one has just been
    // removed.
    return reported;
}

Task<SubscriptionData> ChallengeManager::ApplyAnswer(int challengeId, Task<SubscriptionData> call) {
    try {
        co_return Apply(co_await std::move(call));
    } catch (const NoAnswerException&) {
        // Settle only starts the reload, so the caller receives the exception without waiting for
        // it.
        Settle(challengeId);
        throw;
    }
}

void ChallengeManager::Settle(int challengeId) {
    // Sets the flag and reads its old value in one step. While one loop runs, further lost answers
    // start no second one, whatever their challenge id.
    if (!std::exchange(_isSettling, true))
        Run(ReloadUntilAnswered(challengeId));
}

Task<> ChallengeManager::ReloadUntilAnswered(int challengeId) {
    for (bool isAnswered = false; !isAnswered;) {
        try {
            co_await ReloadSubscriptionData(challengeId);
            isAnswered = true;
        } catch (const NoAnswerException&) {
        } catch (const Error&) {
            // Logged already. The service has answered, whether or not it holds a subscription.
            isAnswered = true;
        }
        // The wait is outside the handlers for the same reason as in Subscribe: co_await is not
        // allowed there.
        if (!isAnswered)
            co_await RealDelay(SettleRetrySeconds);
    }
    _isSettling = false;
}

void ChallengeManager::OnUpdateSubscription(const std::optional<SubscriptionData>& reported) {
    if (!reported)
        return;
    if (reported->status == Status::CLOSED) {
        RemoveSubscription();
        // RemoveSubscription has raised the subscription event already. This one follows because
        // the active challenge may be a different one without the subscription.
        OnUpdateActiveChallengeEvent.Raise();
        return;
    }
    // Must be worked out before the held record is overwritten. Only a step from FAILED to
    // IN_PROGRESS reloads the profile, whose coins may have changed; a first report, with nothing
    // held, does not.
    const bool paidToGoOn =
        _subscriptionData && _subscriptionData->status == Status::FAILED && reported->status == Status::IN_PROGRESS;
    if (paidToGoOn)
        ReloadProfile();
    _subscriptionData = reported;
    // FillRewardIds takes no argument and works from the held state, so it has to follow the
    // assignment.
    HandleChallengeReward(FillRewardIds());
    SaveSubscriptionData(*reported);
    // Raised last, so listeners find the new subscription both in memory and in the preferences.
    OnUpdateSubscriptionDataEvent.Raise();
}

std::optional<SubscriptionData> ChallengeManager::GetSubscriptionData() {
    return _subscriptionData ? _subscriptionData : LoadSubscriptionData();
}

std::optional<SubscriptionData> ChallengeManager::LoadSubscriptionData() {
    const auto stored = Stored<SubscriptionData>(ChallengeSubscriptionKey);
    if (!stored || stored->userId != UserId())
        return std::nullopt;
    // Stores and returns in one step, so later calls of GetSubscriptionData need not parse again.
    // A missing subscription is not remembered, and the preferences are read anew each time.
    return _subscriptionData = stored;
}

void ChallengeManager::SaveSubscriptionData(const SubscriptionData& subscription) const {
    Platform::Preferences::Get().SetString(ChallengeSubscriptionKey, ToJson(subscription).Dump());
}

void ChallengeManager::RemoveSubscription() {
    // Both copies must go: with only this one cleared, GetSubscriptionData would bring the stored
    // one back.
    _subscriptionData.reset();
    Platform::Preferences::Get().DeleteKey(ChallengeSubscriptionKey);
    OnUpdateSubscriptionDataEvent.Raise();
}

} // namespace Tessaron::Challenge
