/*
 * Sends the friend requests through two shared coroutines, one posting a friend's id and one
 * fetching a list.
 */
#include "social/friends/FriendsClient.h"

#include "platform/core/Checked.h"

namespace Tessaron::Server {

FriendsClient::Reply FriendsClient::Post(QString path, QString friendId) const {
    const auto reply = co_await _server.Post(path, {{"friendId", friendId}}).Send<ApiResponse<Json>>();
    // Unwraps the optional reply, so callers receive a plain response.
    co_return Required(reply, "reply");
}

FriendsClient::ListReply FriendsClient::List(QString path) const {
    const auto reply = co_await _server.Get(path).Send<ApiResponse<std::vector<FriendDataModel>>>();
    co_return Required(reply, "reply");
}

} // namespace Tessaron::Server
