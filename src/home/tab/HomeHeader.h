#pragma once

#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"

namespace Tessaron::UI {

/// The bar at the top of the home tab.
class HomeHeader : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Text, mCoinTxt)
    SCENE_REF(Button, mSettingBtn)
    SCENE_REF(Button, mInfoBtn)
    /// The coin chip's plus, which leads to the shop; without the shop it is not shown.
    SCENE_REF(Button, mPlusBtn)
    SCENE_STATE(bool, canBuyCoins, CanBuyCoins, true)
    /// Has the state "Show".
    SCENE_REF(Animator, mSettingAnimator)
};

} // namespace Tessaron::UI
