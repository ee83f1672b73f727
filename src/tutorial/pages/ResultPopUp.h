#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace Tessaron::Tutorial {

/// What a server game of the tutorial brought: its coins and cups, and the balances they go to.
class ResultPopUp : public Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(TutorialResultPopUp)

public:
    SCENE_REF(Button, selectNameBtn)
    SCENE_REF(Animator, mAnimator)
    SCENE_REF(Text, btnMsg)
    SCENE_REF(Text, mTitleMsg)
    SCENE_REF(Text, nowCoinTxt)
    SCENE_REF_AS(Text, NowCupTxt, nowCupTxt)
    SCENE_REF(Text, winCoinTxt)
    SCENE_REF(Text, winCupTxt)
    SCENE_REF(Image, myAvatarImg)
    SCENE_REF(Text, myNameTxt)
    SCENE_REF(Text, rivalNameTxt)
    SCENE_REF(Text, endGameMsg)
    /// Where the coins and cups fly to.
    SCENE_REF(Node, coinIcon)
    SCENE_REF(Node, cupIcon)
    SCENE_STATE(bool, winner, Winner, false)

    void Init(const QString& buttonText, Action action, bool winner);
    void Hide() const { mAnimator->SetActive(false); }
    bool IsShowing() const override { return mAnimator->ActiveSelf(); }

private:
    Task<> LoadAndShow();
    void Show();

    Scope _showing;
};

} // namespace Tessaron::Tutorial
