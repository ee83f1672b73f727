#pragma once

#include "accounts/profile/ProfileService.h"

namespace Tessaron::Tutorial {

/// The picture of the signed-in player's avatar, or the fallback while the record names none.
inline QString OwnAvatar(const QString& fallback) {
    const QString code = Service::Profile::ProfileService::Instance()->GetAvatarName();
    return code.startsWith("AVATAR_") ? QString("qrc:/avatars/%1.svg").arg(code) : fallback;
}

} // namespace Tessaron::Tutorial
