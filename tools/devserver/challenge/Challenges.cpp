/*
 * Runs one challenge at a time, with at most one subscription for each player. Finished matches
 * arrive through the world's match listeners and move a subscription on to success or failure; a
 * failed one can be revived or retried for coins, and a successful one claimed. Tick closes all
 * subscriptions when the time is up and starts the next challenge. A change reaches the app either
 * in the answer to its own call or as an event in the player's feed, where a new report replaces
 * an older one.
 */
#include "devserver/challenge/Challenges.h"

#include "devserver/core/World.h"
#include "devserver/store/Catalogue.h"
#include "devserver/web/Web.h"

#include <span>

namespace DevServer {

// These lists decide what the saved state holds. A field that is added to a struct but not here
// would not survive a restart.
DEVSERVER_JSON(Challenge, id, startsAt)
DEVSERVER_JSON(Subscription, id, userId, challengeId, status, wins, revives, retries)

namespace {

using Status = Subscription::Status;

/// The client knows these refusals by their exact wording.
Refusal NotAllowed(const QString& detail) {
    return Conflict("ILLEGAL_ARGUMENT", detail);
}

// `uses` counts the earlier uses and so picks the price of the next: the first revive costs 50,
// the second 100. The callers must have checked it against the number of prices, because a span
// does not check its index.
void Charge(World& world, Account& player, std::span<const int> costs, int uses) {
    if (!world.SpendCoins(player, costs[static_cast<std::size_t>(uses)]))
        throw Refusal{409, "INSUFFICIENT_COIN", "insufficient coin", "ERROR_COMMON_INSUFFICIENT_COIN"};
}

// The client takes one event per poll, so an older report left in the feed would briefly undo a newer answer.
void DropReports(Account& player) {
    std::erase_if(player.events, [](const Event& event) { return event.type == EventType::ChallengeSubscription; });
}

} // namespace

Challenges::Challenges(World& world) : _world(world), _current{1, world.Now()} {
    // The listener holds `this`, so the object must stay where it is for as long as the world
    // reports matches.
    world.matchListeners.emplace_back(
        [this](Account& player, const MatchResult& result) { CountMatch(player, result); });
}

void Challenges::AddRoutes(Router& router) {
    // The site's pages can only call their own origin.
    for (const QString root : {"/challenge", "/site"}) {
        // The first number in these paths is the challenge and the second is the user.
        // RequireCurrent and SubscriptionOf read them by that position.
        const QString subscriptions = root + "/api/challenges/{int}/subscriptions";
        router.Add("POST", subscriptions, Bind(this, &Challenges::Subscribe));
        router.Add("POST", subscriptions + "/{int}/revive", Bind(this, &Challenges::Revive));
        router.Add("PATCH", subscriptions + "/{int}/retry", Bind(this, &Challenges::Retry));
        router.Add("PATCH", subscriptions + "/{int}/claim", Bind(this, &Challenges::Claim));
    }
    router.Add("GET", "/challenge/api/challenges",
               [this](const Call&) { return JsonReply(Json::array({CurrentRecord()})); });
    router.Add("GET", "/challenge/api/challenges/{int}/subscriptions/{int}",
               [this](const Call& call) { return JsonReply(SubscriptionRecord(SubscriptionOf(call))); });

    router.Add("GET", "/site/api/overview", Bind(this, &Challenges::Overview));
    // The page itself is open and is given nothing but the receiver option. A player's data comes
    // from the overview route, which is not open.
    for (const QString path : {"/site/", "/site/challenge-stats/{int}"}) {
        router.AddOpen("GET", path, [this](const Call&) {
            return Page("challenge.html", {{"receiver", _world.options.pageReceiver}});
        });
    }
}

void Challenges::Tick() {
    if (_world.Now() < _current.EndsAt())
        return;
    for (auto& [userId, subscription] : _subscriptions) {
        // Rewards that were won but not claimed are paid now, as the subscription is about to go.
        // This must be tested before the status is overwritten; a claimed one has been paid
        // already.
        if (subscription.status == Status::Success)
            PayRewards(subscription);
        subscription.status = Status::Closed;
        Report(subscription);
    }
    _subscriptions.clear();
    // The next challenge starts now, not when the last one ended, so a server that was off for
    // three weeks moves on by one challenge only. The new id makes calls about the old challenge
    // fail in RequireCurrent.
    _current = {_current.id + 1, _world.Now()};
}

void Challenges::Save(Json& state) const {
    state["challenge"] = _current;
    state["subscriptions"] = _subscriptions;
}

void Challenges::Load(const Json& state) {
    // A state without these keys leaves the challenge that the constructor started.
    ReadIfPresent(state, "challenge", _current);
    ReadIfPresent(state, "subscriptions", _subscriptions);
}

// Reports the subscription again, since an app on a new device has not heard of it.
Response Challenges::Overview(const Call& call) {
    Json rewards = Json::array();
    for (const char* code : Challenge::RewardCodes) {
        const Product& product = *FindProduct(code);
        rewards.push_back({{"title", product.title}, {"assetType", product.assetType}});
    }
    const auto found = _subscriptions.find(call.Player().id);
    return JsonReply({{"challenge", CurrentRecord()},
                      {"rewards", rewards},
                      {"subscription", found == _subscriptions.end() ? Json() : Report(found->second)},
                      {"coins", call.Player().coins}});
}

Response Challenges::Subscribe(const Call& call) {
    RequireCurrent(call);
    call.RequireSelf(call.Int("userId"));
    const Account& player = call.Player();
    // Tested before the deadline, so a request sent twice is called a duplicate even when
    // registration has ended in between.
    if (_subscriptions.contains(player.id))
        throw Refusal{422, "DUPLICATE_REQUEST", "already subscribed"};
    if (_world.Now() > _current.RegistrationEndsAt())
        throw NotAllowed("time to subscribe is over");
    if (_world.economy.Level(player.xp) <= _world.economy.challengeUnlockLevel)
        throw NotAllowed("the player's level is too low");
    // The fields not named here keep their defaults: in progress, with no wins, revives or
    // retries.
    const Subscription& subscription = _subscriptions[player.id] = {_world.NextId(), player.id, _current.id};
    return JsonReply(Answer(call, subscription), 201);
}

Response Challenges::Revive(const Call& call) {
    Subscription& subscription = SubscriptionOf(call);
    if (subscription.status != Status::Failed)
        throw NotAllowed("cannot revive a challenge which is not failed");
    if (subscription.revives >= std::ssize(Challenge::ReviveCosts))
        throw NotAllowed("max revive count exceeded");
    // The payment comes after all the checks and before any change, so a player who cannot pay
    // keeps the failed subscription as it was. A repeated request finds it in progress again and
    // is refused without a second charge.
    Charge(_world, call.Player(), Challenge::ReviveCosts, subscription.revives);
    ++subscription.revives;
    return Resume(call, subscription);
}

Response Challenges::Retry(const Call& call) {
    Subscription& subscription = SubscriptionOf(call);
    if (subscription.status != Status::Failed)
        throw NotAllowed("cannot retry a challenge which is not failed or closed");
    // Starting over is allowed only while a new player could still join. A revive has no such
    // limit.
    if (_world.Now() > _current.RegistrationEndsAt())
        throw NotAllowed("time to subscribe is over");
    if (subscription.retries >= std::ssize(Challenge::RetryCosts))
        throw NotAllowed("max retry count exceeded");
    Charge(_world, call.Player(), Challenge::RetryCosts, subscription.retries);
    ++subscription.retries;
    // The revives are given back, so the next one costs 50 again. The retries are not, which
    // limits them to three in one challenge.
    subscription.revives = 0;
    subscription.wins = 0;
    return Resume(call, subscription);
}

Response Challenges::Claim(const Call& call) {
    Subscription& subscription = SubscriptionOf(call);
    // Only the first claim pays. A repeated one finds the status Claimed and gets the same answer,
    // so the app can safely ask again when an answer was lost.
    if (subscription.status == Status::Success) {
        PayRewards(subscription);
        subscription.status = Status::Claimed;
    }
    if (subscription.status != Status::Claimed)
        throw NotAllowed("the challenge is not completed");
    return JsonReply(Answer(call, subscription));
}

Json Challenges::CurrentRecord() const {
    return ChallengeRecord(_current, _world.Now(), _world.economy.challengeUnlockLevel);
}

void Challenges::RequireCurrent(const Call& call) const {
    if (call.PathInt(0) != _current.id)
        throw NotFound("no such challenge is running");
}

Subscription& Challenges::SubscriptionOf(const Call& call) {
    RequireCurrent(call);
    call.RequireSelf(call.PathInt(1));
    // RequireSelf has tied the user id in the path to the caller, so the caller's id is enough for
    // the search. The reference returned stays valid until Tick clears the map.
    const auto found = _subscriptions.find(call.Player().id);
    if (found == _subscriptions.end())
        throw NotFound("the player has not subscribed");
    return found->second;
}

Response Challenges::Resume(const Call& call, Subscription& subscription) {
    subscription.status = Status::InProgress;
    return JsonReply(Answer(call, subscription));
}

void Challenges::CountMatch(const Account& player, const MatchResult& result) {
    const auto found = _subscriptions.find(player.id);
    if (result.friendly || found == _subscriptions.end() || found->second.status != Status::InProgress)
        return;
    Subscription& subscription = found->second;
    // A loss leaves the wins as they are, and a revive goes on from them: a player who loses after
    // 3 of 4 wins needs just one more. The total cannot be overshot, because matches stop counting
    // once the status is no longer InProgress.
    if (!result.won)
        subscription.status = Status::Failed;
    else if (++subscription.wins == Challenge::TotalWins())
        subscription.status = Status::Success;
    Report(subscription);
}

// Does not check or change the status itself. Both callers call it only on Success and set another
// status right after, which is what keeps the rewards from being paid twice.
void Challenges::PayRewards(const Subscription& subscription) {
    for (const char* code : Challenge::RewardCodes)
        Grant(_world, _world.Get(subscription.userId), *FindProduct(code));
}

Json Challenges::Report(const Subscription& subscription) {
    Account& player = _world.Get(subscription.userId);
    // Must come before the push, or it would remove the new report too.
    DropReports(player);
    Json record = SubscriptionRecord(subscription);
    _world.PushEvent(player, EventType::ChallengeSubscription, record);
    return record;
}

// A real service may tell the app of its own calls only in their answers, so this one does: when an answer is lost, the
// app has to ask.
Json Challenges::Answer(const Call& call, const Subscription& subscription) {
    // Tells the site from the app by the path, so this prefix has to match the root used in
    // AddRoutes.
    if (call.Raw().url.path().startsWith("/site/"))
        return Report(subscription);
    DropReports(_world.Get(subscription.userId));
    return SubscriptionRecord(subscription);
}

} // namespace DevServer
