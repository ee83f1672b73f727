/*
 * Keeps two collections for all users, the open requests and the friendships. Request adds an
 * entry that Accept or Reject takes out again, and Accept also links the two players; these three
 * tell the other side through an event, while Remove is silent. Tick answers for inhabitants by
 * calling Accept in their place. Friend lists and the test for a full list are worked out from the
 * friendships whenever they are needed.
 */
#include "devserver/social/Friends.h"

#include "devserver/core/Router.h"
#include "devserver/core/World.h"
#include "devserver/match/Matches.h"
#include "devserver/social/FriendRoute.h"

namespace DevServer {

DEVSERVER_JSON(Approach, fromId, toId, madeAt)

namespace {

constexpr std::size_t MostFriends = 100;
constexpr int MostOpenRequests = 20;
constexpr qint64 InhabitantDelay = 3 * Second;
/// A client in its menu polls the events feed more often than this.
constexpr qint64 OnlineWindow = 15 * Second;

} // namespace

void Friends::AddRoutes(Router& router) {
    router.Add("POST", "/api/user/add-friend-request", FriendRoute(_world, this, &Friends::Request));
    router.Add("POST", "/api/user/confirm-friend-request", FriendRoute(_world, this, &Friends::Accept));
    router.Add("POST", "/api/user/reject-friend-request", FriendRoute(_world, this, &Friends::Reject));
    router.Add("POST", "/api/user/remove-friend", FriendRoute(_world, this, &Friends::Remove));
    router.Add("GET", "/api/user/get-friends",
               [this](const Call& call) { return Envelope(FriendList(call.Player())); });
    router.Add("GET", "/api/user/get-friend-requests",
               [this](const Call& call) { return Envelope(RequestList(call.Player())); });
}

// Testing both directions keeps a second request between the same two players from being added.
// Only the sender's list is tested for room here; Accept tests both.
ErrorCode Friends::Request(Account& player, Account& other) {
    if (AreFriends(player.id, other.id))
        return ErrorCode::AlreadyFriends;
    if (HasRequested(other.id, player.id))
        return ErrorCode::RequestedByFriend;
    if (HasRequested(player.id, other.id))
        return ErrorCode::AlreadyRequested;
    if (IsListFull(player.id))
        return ErrorCode::FriendListFull;
    // The twentieth open request still goes through, and the next one is refused.
    if (std::ranges::count(_requests, player.id, &Approach::fromId) >= MostOpenRequests)
        return ErrorCode::TooManyOpenRequests;
    _requests.push_back({player.id, other.id, _world.Now()});
    _world.PushEvent(other, EventType::FriendRequest, {{"friendId", QString::number(player.id)}});
    return ErrorCode::None;
}

ErrorCode Friends::Accept(Account& player, Account& requester) {
    // This comes before the request is taken, so a full list leaves it open and it can be accepted
    // once there is room.
    if (IsListFull(player.id) || IsListFull(requester.id))
        return ErrorCode::FriendListFull;
    // Only a request from the other side counts, so players cannot accept their own.
    if (!TakeRequest(requester.id, player.id))
        return ErrorCode::Expired;
    Link(player.id, requester.id);
    _world.PushEvent(requester, EventType::FriendRequestConfirmation,
                     {{"message", QString("%1 درخواست دوستیت رو قبول کرد").arg(player.name)},
                      {"friendId", QString::number(player.id)}});
    return ErrorCode::None;
}

ErrorCode Friends::Reject(Account& player, Account& requester) {
    if (!TakeRequest(requester.id, player.id))
        return ErrorCode::Expired;
    _world.PushEvent(requester, EventType::FriendRequestRejection, {{"friendId", QString::number(player.id)}});
    return ErrorCode::None;
}

ErrorCode Friends::Remove(Account& player, Account& other) {
    // A pair is looked up with the lower id first, so removing 7 and 3 erases (3, 7). Without such
    // a pair nothing changes, and the answer is still a success.
    _friendships.erase(std::minmax(player.id, other.id));
    return ErrorCode::None;
}

void Friends::Tick() {
    // The loop runs over a copy because Accept erases from _requests, which would invalidate
    // iterators into it.
    for (const Approach& request : std::vector(_requests)) {
        Account& addressee = _world.Get(request.toId);
        // A request made at second 10 is accepted by the first tick from second 13 on. If either
        // list is full it stays open, and the next tick tries again.
        if (addressee.IsInhabitant() && _world.Now() >= request.madeAt + InhabitantDelay)
            Accept(addressee, _world.Get(request.fromId));
    }
}

// The user may stand on either side of a pair, so both are compared and the opposite id is
// returned.
std::vector<int> Friends::FriendsOf(int userId) const {
    std::vector<int> friends;
    for (const auto& [low, high] : _friendships) {
        if (low == userId || high == userId)
            friends.push_back(low == userId ? high : low);
    }
    return friends;
}

bool Friends::IsListFull(int userId) const {
    return FriendsOf(userId).size() >= MostFriends;
}

bool Friends::HasRequested(int fromId, int toId) const {
    return std::ranges::any_of(
        _requests, [=](const Approach& request) { return request.fromId == fromId && request.toId == toId; });
}

// Tests and removes in one call; false means that there was no such request to answer.
bool Friends::TakeRequest(int fromId, int toId) {
    return std::erase_if(_requests,
                         [=](const Approach& request) { return request.fromId == fromId && request.toId == toId; }) > 0;
}

bool Friends::IsOnline(const Account& account) const {
    // A player seen 14 seconds ago is online and one seen 15 seconds ago is not, unless a match is
    // running. The match counts by itself because the time last seen may be older by then.
    return account.IsInhabitant() || _world.Now() - account.lastSeenAt < OnlineWindow || _matches.RunningOf(account.id);
}

// The counts are from the player's view: a loss to the other is a win of the other, hence the
// swapped ids in the second call.
Json Friends::Record(const Account& player, const Account& other, bool incoming) const {
    return {{"id", other.id},
            {"display_name", other.name},
            {"avatarName", other.avatar},
            {"cups", other.cups},
            {"totalCups", other.totalCups},
            {"xp", other.xp},
            {"incoming", incoming},
            {"status", IsOnline(other) ? 1 : 0},
            {"callerWinCount", _matches.Played().Wins(player.id, other.id)},
            {"callerLoseCount", _matches.Played().Wins(other.id, player.id)}};
}

Json Friends::FriendList(const Account& player) const {
    Json list = Json::array();
    for (const int friendId : FriendsOf(player.id))
        list.push_back(Record(player, _world.Get(friendId), false));
    return list;
}

Json Friends::RequestList(const Account& player) const {
    Json list = Json::array();
    for (const Approach& request : _requests) {
        // The record describes the other party: the sender of an incoming request, or the
        // addressee of one the player made.
        const bool incoming = request.toId == player.id;
        if (incoming || request.fromId == player.id)
            list.push_back(Record(player, _world.Get(incoming ? request.fromId : request.toId), incoming));
    }
    return list;
}

void Friends::Save(Json& state) const {
    state["friendships"] = _friendships;
    state["friendRequests"] = _requests;
}

void Friends::Load(const Json& state) {
    ReadIfPresent(state, "friendships", _friendships);
    ReadIfPresent(state, "friendRequests", _requests);
}

} // namespace DevServer
