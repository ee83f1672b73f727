#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"

namespace Tessaron::UI {

/// The top of the profile tab: who the player is, and the ways to change that.
class AccountHeader : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Image, mAvatarImg)
    SCENE_REF(Text, mInviteFriendId)
    SCENE_REF(Button, mRegisterBtn)
    SCENE_REF(Button, mEditNameBtn)
    SCENE_REF(Button, mEditAvatarBtn)
    SCENE_REF(Button, mEditAvatarBtn1)
    SCENE_REF(Text, nameInput)
    SCENE_REF(Text, mobileTxt)
    SCENE_REF(Node, mobilePnl)
    SCENE_REF(Node, registerPnl)

    void Init();
    void Refresh() const;
    static void ForceRegister();

private:
    static void RegisterPopUp();
    static void EditNamePopUp();
    static void AvatarPopUp();
};

} // namespace Tessaron::UI
