#pragma once

#include "foundation/ui/PageManager.h"

namespace Tessaron::UI {

/// The rewards of one outcome.
class HintPannel : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Text, mCoinTxt)
    SCENE_REF(Text, mCupTxt)
    SCENE_REF(Text, mXpTxt)

    /// The coins come written: one amount, or a range of them.
    void Set(const QString& coins, int cups, int xp) const;
};

/// What a match pays, and the ways to the rules, the video and the tutorial.
class HintPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, mWordRulesBtn)
    SCENE_REF(Button, mAparatBtn)
    SCENE_REF(Button, mTutorialBtn)
    SCENE_REF(Tessaron::UI::HintPannel, mWinPannel)
    SCENE_REF(Tessaron::UI::HintPannel, mLosePannel)

    void Show() override;

private:
    void OnCreated() override;
    void RulesPopUp();
    void OpenRules();
    static void ShowAparat();
    static void GoToTutorial();
};

} // namespace Tessaron::UI
