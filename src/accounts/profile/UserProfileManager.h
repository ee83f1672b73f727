#pragma once

#include "accounts/profile/UserProfileClient.h"
#include "foundation/core/Singleton.h"

namespace Tessaron::Server {

/// Changes the signed-in player's avatar.
class UserProfileManager : public Singleton<UserProfileManager> {
public:
    /// Fails when the server refuses. The cached record stays as it is: the caller reloads it.
    Task<AvatarReply> UpdateAvatar(QString avatarName) const;

private:
    UserProfileClient _userProfileClient;
};

} // namespace Tessaron::Server
