#pragma once

#include "platform/core/JsonRecord.h"

namespace Server::API_s::Friends::Model {

/// A friend, or the other side of a friend request.
struct FriendDataModel {
    static constexpr int Online = 1;

    int id = 0;
    QString avatarName;
    int cups = 0;
    int totalCups = 0;
    /// For a request: whether the other player sent it.
    bool incoming = false;
    int xp = 0;
    int coins = 0;
    int status = 0;
    /// The signed-in player's record against this friend.
    int callerWinCount = 0;
    int callerLoseCount = 0;
    int avatar_id = 0;
    QString display_name;
    JSON_FIELDS(id, avatarName, cups, totalCups, incoming, xp, coins, status, callerWinCount, callerLoseCount,
                avatar_id, display_name)
};

} // namespace Server::API_s::Friends::Model

namespace Tessaron::Server {
using ::Server::API_s::Friends::Model::FriendDataModel;
}
