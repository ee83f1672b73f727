#pragma once

#include "devserver/core/ErrorCode.h"
#include "devserver/core/Topic.h"

#include <set>

namespace DevServer {

class Matches;
class World;
struct Account;

/// A wish of one player that another has yet to answer.
struct Approach {
    int fromId = 0;
    int toId = 0;
    qint64 madeAt = 0;
};

/// Friendships and the requests that lead to them. An inhabitant accepts a request after a moment.
class Friends : public Topic {
public:
    Friends(World& world, Matches& matches) : _world(world), _matches(matches) {}

    void AddRoutes(Router& router) override;
    void Tick() override;
    void Save(Json& state) const override;
    void Load(const Json& state) override;

    bool AreFriends(int userId, int otherId) const { return _friendships.contains(std::minmax(userId, otherId)); }
    void Link(int userId, int otherId) { _friendships.insert(std::minmax(userId, otherId)); }
    ErrorCode Request(Account& player, Account& other);
    ErrorCode Accept(Account& player, Account& requester);
    ErrorCode Reject(Account& player, Account& requester);
    ErrorCode Remove(Account& player, Account& other);

private:
    std::vector<int> FriendsOf(int userId) const;
    bool IsListFull(int userId) const;
    bool HasRequested(int fromId, int toId) const;
    bool TakeRequest(int fromId, int toId);
    bool IsOnline(const Account& account) const;
    Json Record(const Account& player, const Account& other, bool incoming) const;
    Json FriendList(const Account& player) const;
    Json RequestList(const Account& player) const;

    World& _world;
    Matches& _matches;
    /// The lower id first.
    std::set<std::pair<int, int>> _friendships;
    std::vector<Approach> _requests;
};

} // namespace DevServer
