#pragma once

#include "platform/animation/Animation.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "tutorial/pages/TutorialPageManager.h"

namespace Tessaron::Tutorial {

/// A glimpse of the main menu between the two server games. Only its play button works.
class TutorialMainMenu : public Tessaron::Tutorial::TutorialPageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, startBtn)
    /// Covers the rest of the menu.
    SCENE_REF(Button, blockBtn)
    SCENE_REF(Image, blockImg)
    SCENE_REF(Image, avatarImg)
    SCENE_REF(Text, nameTxt)
    SCENE_REF(Text, cupTxt)
    SCENE_REF(Text, coinTxt)
    /// The bubble and the hand that point at the play button.
    SCENE_REF(Node, popUp)
    SCENE_REF(Node, store)
    SCENE_REF(Node, leaderboard)

    using TutorialPageManager::Show;
    void Show(Action startAction);

private:
    Routine _dim;
    Animation _fade;
};

} // namespace Tessaron::Tutorial
