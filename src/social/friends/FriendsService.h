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
    Task<> AddFriend(QString /*userId*/) { co_return; }
    std::vector<UserInfoDataModel> MyFriends;
    std::map<int, ::Server::API_s::Friends::Model::FriendDataModel> friendsInLeaguePage;
};

} // namespace Tessaron::Server
