#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Text.h"

namespace Tessaron::UI::Hud {

/// The coins and cups at stake.
class GameInfo : public Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(HudStakes)

public:
    SCENE_REF(Animator, mCoinAnimator)
    SCENE_REF(Text, mRewardCurrencyTxt)
    SCENE_REF(Text, mRewardCupTxt)

    /// Celebrates a change of the coins, except in the first call of a match.
    void Set(int coins, int cups, bool first);

private:
    int coinCount = 0;
};

} // namespace Tessaron::UI::Hud
