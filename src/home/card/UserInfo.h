#pragma once

#include "accounts/UserRecords.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Tessaron::UI {

/// The header of the player card.
class UserInfo : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Text, nameTxt)
    SCENE_REF(Text, levelTxt)
    SCENE_REF(Text, totalCupTxt)
    SCENE_REF(Text, seasonCupTxt)
    SCENE_REF(Text, winPercentTxt)
    SCENE_REF(Text, losePercentTxt)
    SCENE_REF(Image, avatarImg)
    /// The lost part of the bar.
    SCENE_REF(Image, winStatImg)
    /// Until there are games, the bar has no won part either.
    SCENE_STATE(bool, hasPlayed, HasPlayed, false)

    void UpdateUserInfo(const Server::UserInfoDataModel& player) const;
    void UpdateStats(const Json& medals);
};

} // namespace Tessaron::UI
