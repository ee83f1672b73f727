#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneFields.h"
#include "platform/widgets/Text.h"

namespace Tessaron::UI {

/// The player's coins and cups, counting up to what a match has made of them; also known as ResultPopUp::CurrencyClass.
class ResultBalances : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Text, mCoinTxt)
    SCENE_REF(Text, mCupTxt)
    /// Where the fly-ins land.
    SCENE_REF(Node, coinIcon)
    SCENE_REF(Node, cupIcon)

    /// Shows the profile's balances, and remembers them as the start of the count.
    void UpdateBalances();
    /// Goes to the profile's balances: one that has grown counts up after its fly-in.
    void TweenUpdate();
    /// Ends what TweenUpdate began.
    void StopCounting() { _counting.EndScope(); }

private:
    void ShowCoins(int coins) const;

    int mCoinCount = 0;
    int mCupCount = 0;
    Scope _counting;
};

} // namespace Tessaron::UI
