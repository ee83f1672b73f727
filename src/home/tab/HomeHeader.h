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
    SCENE_REF(Button, mPlusBtn)
    /// Has the state "Show".
    SCENE_REF(Animator, mSettingAnimator)
};

} // namespace Tessaron::UI
