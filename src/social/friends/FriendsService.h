#pragma once

#include "accounts/UserRecords.h"
#include "foundation/core/Singleton.h"

namespace Tessaron::Server {

class FriendsService : public Singleton<FriendsService> {
public:
    std::vector<UserInfoDataModel> MyFriends;
};

} // namespace Tessaron::Server
