/*
 * Gives each friend endpoint a method that only picks the path; the private Post and List do the
 * sending and return a task to await.
 */
#pragma once

#include "server/rest/ApiResponse.h"
#include "server/rest/ApiRoot.h"
#include "social/friends/FriendDataModel.h"

namespace Tessaron::Server {

/// The friend endpoints of the game server.
class FriendsClient {
public:
    using Reply = Task<ApiResponse<Json>>;
    using ListReply = Task<ApiResponse<std::vector<FriendDataModel>>>;

    Reply AddFriend(const QString& friendId) const { return Post("/api/user/add-friend-request", friendId); }
    Reply ConfirmFriendRequest(const QString& friendId) const {
        return Post("/api/user/confirm-friend-request", friendId);
    }
    Reply RejectFriendRequest(const QString& friendId) const {
        return Post("/api/user/reject-friend-request", friendId);
    }
    Reply RemoveFriend(const QString& friendId) const { return Post("/api/user/remove-friend", friendId); }
    ListReply GetFriendsRequests() const { return List("/api/user/get-friend-requests"); }
    ListReply GetMyFriends() const { return List("/api/user/get-friends"); }

private:
    // Takes its texts by value because it is a coroutine: the public methods receive references,
    // and the caller's string may be gone before the reply comes.
    Reply Post(QString path, QString friendId) const;
    ListReply List(QString path) const;

    // The coroutines reach this through the client, so the client must outlive them.
    ServiceApi::ApiRoot _server = ServiceApi::ApiRoot::GameServer();
};

} // namespace Tessaron::Server
