#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"
#include "social/friends/FriendDataModel.h"

namespace Tessaron::UI {

/// One row of the friend list.
class FriendsItemController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, mDelletBtn)
    SCENE_REF(Button, mPlayBtn)
    SCENE_REF(Button, mPlayerInfoBtn)
    SCENE_REF(Image, mAvatarImg)
    SCENE_REF(Image, mPlayerState)
    SCENE_REF(Text, mNameTxt)
    SCENE_REF(Text, mWinCount)
    SCENE_REF(Text, mLoseTxt)
    SCENE_REF(Text, mCupCountTxt)
    /// By status; the first also serves any status without a sprite.
    SCENE_VALUE(QStringList, stateSpr, {})

    void Set(const Server::FriendDataModel& record);

private:
    void OnCreated() override;
    Task<> Invite(Server::FriendDataModel guest);

    Server::FriendDataModel friendData;
};

} // namespace Tessaron::UI
