#pragma once

#include "match/matchmaking/MatchMakingCard.h"
#include "platform/animation/Animation.h"
#include "tutorial/pages/TutorialPageManager.h"

namespace Tessaron::Tutorial {

/// The search for the practice opponent before each server game.
class MatchMakingTutorial : public Tessaron::Tutorial::TutorialPageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The player's card, and the rival's.
    SCENE_REF(Tessaron::UI::MatchMakingCard, rightPlayer)
    SCENE_REF(Tessaron::UI::MatchMakingCard, leftPlayer)
    SCENE_REF(Node, dividerGo)
    SCENE_REF(Node, timerGo)
    SCENE_REF(Text, mTipsTxt)
    SCENE_REF(Image, timerImg)
    SCENE_VALUE(QString, rivalSpr, "qrc:/avatars/AVATAR_17.svg")
    SCENE_VALUE(QString, mySpr, "qrc:/avatars/AVATAR_1.svg")
    /// Keys of the tips of the first and of the second server game.
    SCENE_VALUE(QString, mFirstOnlineGameMsg, {})
    SCENE_VALUE(QString, mSecondOnlineGameMsg, {})
    SCENE_STATE(bool, rivalFound, RivalFound, false)

    void Show() override;
    void Hide() override;
    /// Both players are in the game.
    void Found();

private:
    void OnCreated() override;
    void StartSearch();

    Animation Tweener;
    Animation _grow;
    Routine _cardsReset;
    Routine _tipsIn;
};

} // namespace Tessaron::Tutorial
