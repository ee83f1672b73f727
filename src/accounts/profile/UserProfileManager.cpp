#include "accounts/profile/UserProfileManager.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/AnalyticsManager.h"

using Tessaron::Service::Profile::ProfileService;

namespace Tessaron::Server {

Task<AvatarReply> UserProfileManager::UpdateAvatar(QString avatarName) const {
    const AvatarReply reply =
        co_await _userProfileClient.UpdateAvatar(ProfileService::Instance()->UserId(), avatarName);
    if (reply.errorCode != 0)
        throw Error();
    AnalyticsManager::Instance()->SendEvent(
        Analytics::ChangeAvatar,
        {{Analytics::OldAvatar, ProfileService::Instance()->GetAvatarName()}, {Analytics::NewAvatar, avatarName}});
    co_return reply;
}

} // namespace Tessaron::Server
