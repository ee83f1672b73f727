#pragma once

#include "accounts/UserRecords.h"
#include "foundation/core/Singleton.h"

#include <map>

namespace Server::API_s::Friends::Model {

struct FriendDataModel {
    QString display_name;
    QString avatarName;
    int totalCups = 0;
};

} // namespace Server::API_s::Friends::Model

namespace Tessaron::Server {

class FriendsService : public Singleton<FriendsService> {
public:
    Task<> AddFriend(QString /*id*/) { co_return; }
    Task<> RemoveFriend(QString /*friendId*/) { co_return; }
    bool IsMyFriend(int /*id*/) const { return false; }
    int OnlineFriends() const { return 0; }

    std::vector<UserInfoDataModel> recievedRequestList;
    std::vector<UserInfoDataModel> MyFriends;
    std::map<int, ::Server::API_s::Friends::Model::FriendDataModel> friendsInLeaguePage;
};

} // namespace Tessaron::Server
