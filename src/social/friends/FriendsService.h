#pragma once

#include "foundation/core/Singleton.h"
#include "social/friends/FriendsClient.h"

#include <map>

namespace Tessaron::Server {

/// The player's friends and friend requests. Only the two loads change the lists, and only when they succeed.
class FriendsService : public Singleton<FriendsService> {
public:
    // A refusal raises one of the errors of FriendsErrors.h.
    Task<> AddFriend(const QString& id) const { return Check(_friendsClient.AddFriend(id)); }
    Task<> ConfirmFriendRequest(const QString& friendId) const {
        return Check(_friendsClient.ConfirmFriendRequest(friendId));
    }
    Task<> RejectFriendRequest(const QString& friendId) const {
        return Check(_friendsClient.RejectFriendRequest(friendId));
    }
    Task<> RemoveFriend(const QString& friendId) const { return Check(_friendsClient.RemoveFriend(friendId)); }

    Task<> GetFriendsRequests();
    Task<> GetMyFriends();
    void UpdateFriendsInLeague();

    bool IsMyFriend(int id) const;
    int OnlineFriends() const;
    /// The three counts that the friend events of analytics carry.
    TextMap CountsForAnalytics() const;

    [[noreturn]] static void CheckException(int errorCode);

    std::vector<FriendDataModel> MyFriends;
    std::vector<FriendDataModel> recievedRequestList;
    std::vector<FriendDataModel> sentRequestList;
    /// The friend with the most cups at each prize of the trophy road; -1 is before the first.
    std::map<int, FriendDataModel> friendsInLeaguePage;

private:
    static Task<> Check(FriendsClient::Reply request);

    FriendsClient _friendsClient;
};

} // namespace Tessaron::Server
