/*
 * Declares the inbox row that shows a received friend request and lets the player accept it,
 * reject it or look at the sender.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"
#include "social/friends/FriendDataModel.h"

namespace Tessaron::UI {

/// One received request in the inbox.
class FriendRequestItemController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Text, mNameTxt)
    SCENE_REF(Text, mDescriptionTxt)
    SCENE_REF(Button, mAcceptBtn)
    SCENE_REF(Button, mRejectBtn)
    SCENE_REF(Button, mPlayerInfoBtn)
    SCENE_REF(Image, mAvatarImg)

    void Set(const Server::FriendDataModel& request);

private:
    void OnCreated() override;
    Task<> Answer(bool accept);

    // The sender's id as text, empty until Set is called; the buttons depend on it.
    QString mPlayerId;
};

} // namespace Tessaron::UI
