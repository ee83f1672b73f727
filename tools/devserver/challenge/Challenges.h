#pragma once

#include "devserver/challenge/Challenge.h"
#include "devserver/core/Router.h"
#include "devserver/core/Topic.h"

#include <map>

namespace DevServer {

struct MatchResult;

/// The challenge service and its web site. Every change to a subscription but those that the app asked for is also
/// reported through the events feed, which is how the app learns what the player did on the site.
class Challenges : public Topic {
public:
    explicit Challenges(World& world);

    void AddRoutes(Router& router) override;
    void Tick() override;
    void Save(Json& state) const override;
    void Load(const Json& state) override;

private:
    Response Overview(const Call& call);
    Response Subscribe(const Call& call);
    Response Revive(const Call& call);
    Response Retry(const Call& call);
    Response Claim(const Call& call);

    Json CurrentRecord() const;
    void RequireCurrent(const Call& call) const;
    Subscription& SubscriptionOf(const Call& call);
    Response Resume(const Call& call, Subscription& subscription);
    void CountMatch(const Account& player, const MatchResult& result);
    void PayRewards(const Subscription& subscription);
    Json Report(const Subscription& subscription);
    /// The record for the answer to a call, reported too when the call came from the site.
    Json Answer(const Call& call, const Subscription& subscription);

    World& _world;
    Challenge _current;
    /// To the current challenge, by user id.
    std::map<int, Subscription> _subscriptions;
};

} // namespace DevServer
