#pragma once

#include "accounts/UserRecords.h"
#include "platform/core/Task.h"
#include "server/rest/ApiResponse.h"

namespace Tessaron::Server {

using AvatarReply = ApiResponse<::Server::API_s::CommonData::UserDataModel>;

/// The game server's endpoint for changing a user.
class UserProfileClient {
public:
    UserProfileClient();

    Task<AvatarReply> UpdateAvatar(int userId, QString avatarName) const;

private:
    QString _baseUrl;
};

} // namespace Tessaron::Server
