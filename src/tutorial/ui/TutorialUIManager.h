#pragma once

#include "foundation/core/SceneSingleton.h"
#include "foundation/ui/SceneHub.h"
#include "match/board/BoardItemSetting.h"
#include "platform/animation/Animation.h"

namespace Tessaron::Tutorial {

class DynamicHint;
class HudPage;
class MatchMakingTutorial;
class NamePopUp;
class NetworkConnectionPopUp;
class ResultPopUp;
class SplashPage;
class TutorialEndGamePopUp;
class TutorialLoadingPopUp;
class TutorialMainMenu;
class TutorialPopUpHandler;

/// The hub of the tutorial scene: its pages, the speech bubbles of the script, the block page and the board's dark
/// overlay, the turn shines, and the same messages and dialogs as the main scene's hub.
class TutorialUIManager : public Tessaron::UI::SceneHub, public SceneSingleton<TutorialUIManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("tutorial/TutorialSteps.h")
    Q_MOC_INCLUDE("tutorial/hud/HudPage.h")
    Q_MOC_INCLUDE("tutorial/pages/MatchMakingTutorial.h")
    Q_MOC_INCLUDE("tutorial/pages/NamePopUp.h")
    Q_MOC_INCLUDE("tutorial/pages/ResultPopUp.h")
    Q_MOC_INCLUDE("tutorial/pages/SplashPage.h")
    Q_MOC_INCLUDE("tutorial/pages/TutorialEndGamePopUp.h")
    Q_MOC_INCLUDE("tutorial/pages/TutorialMainMenu.h")
    Q_MOC_INCLUDE("tutorial/ui/NetworkConnectionPopUp.h")
    Q_MOC_INCLUDE("tutorial/ui/TutorialLoadingPopUp.h")
    Q_MOC_INCLUDE("tutorial/ui/TutorialPopUpHandler.h")

public:
    SCENE_PAGE(Tessaron::Tutorial::TutorialPopUpHandler, CommonPopUpHandler, commonPopUpHandler)
    SCENE_PAGE(Tessaron::Tutorial::TutorialPopUpHandler, PopUpGifHandler, popUpGifHandler)
    SCENE_PAGE(Tessaron::Tutorial::TutorialPopUpHandler, PopUpTimeOutHandler, popUpTimeOutHandler)
    SCENE_PAGE(Tessaron::Tutorial::TutorialPopUpHandler, PopUpHintHandler, popUpHintHandler)
    SCENE_PAGE(Tessaron::Tutorial::TutorialPopUpHandler, Step3PopUpHandler, step3PopUpHandler)
    SCENE_PAGE(Tessaron::Tutorial::TutorialPopUpHandler, Step3_01PopUpHandler, step3_01PopUpHandler)

    /// The game screen, with the board: built in the frame after the splash has shown, since it takes longer to
    /// build than an opening may.
    SCENE_PAGE(Tessaron::Tutorial::HudPage, HudPage, hudPage)
    SCENE_REF_AS(Tessaron::Tutorial::SplashPage, SplashPage, splashPage)
    SCENE_PAGE(Tessaron::Tutorial::NetworkConnectionPopUp, NetworkConnectionPopUp, networkConnectionPopUp)
    SCENE_PAGE(Tessaron::Tutorial::TutorialLoadingPopUp, LoadingPopUp, loadingPopUp)
    SCENE_PAGE(Tessaron::Tutorial::MatchMakingTutorial, MatchMakingTutorial, matchMakingTutorial)
    SCENE_PAGE(Tessaron::Tutorial::TutorialMainMenu, TutorialMainMenu, tutorialMainMenu)
    SCENE_PAGE(Tessaron::Tutorial::TutorialEndGamePopUp, TutorialEndGamePopUp, tutorialEndGamePopUp)
    SCENE_PAGE(Tessaron::Tutorial::ResultPopUp, mResultPopUp, mResultPopUp)
    SCENE_PAGE(Tessaron::Tutorial::NamePopUp, mNamePopUp, mNamePopUp)

    SCENE_REF_AS(Tessaron::BoardItemSetting, BoardItemSetting, boardItemSetting)
    SCENE_OPTIONAL(Button, shareBtn)

    // The game screen's parts that the hub works; reaching one builds the screen.

    /// The full-screen block page, and its picture that fades.
    Button* blockGo() const;
    Image* blockImg() const;
    /// The dark overlay over the board.
    Image* boardBlockGo() const;
    /// What HideHud hides.
    std::vector<Node*> hideObj() const;
    /// The castle end animation: the winner's tile drops onto the fallen castle.
    Animator* mBaseAnim() const;
    Image* mBaseImg() const;
    Button* mForceHintBtn() const;
    /// The hint of the server games.
    Button* mHintBtn() const;
    Node* myShine() const;
    Node* rivalShine() const;
    /// The blinking "connecting" line.
    Node* connectionTxt() const;
    DynamicHint* dynamicHintClass() const;

    /// Whether the force-hint button was pressed.
    bool doForceHint = false;

    void Initialize();

    // Block page and overlay

    void BlockPage(bool active) const;
    void BlockPageAlpha(bool active, double duration, Action endAction);
    /// A tap on the block page runs the action; none when it is empty.
    void AddEventOnBlockPage(Action action);
    void BlockPageAction();
    void BoardBlock(bool active);
    bool IsBoardBlockShowing() const;

    // Turn and end visuals

    void CheckTurn() const;
    void EndGameBaseAnim(bool win) const;
    void ResetHud();
    void HideHud() const;
    void ShowConnectionText(bool active);

    // Pages

    void ShowNamePopUp();
    void ShowResultPage(const QString& buttonText, Action action, bool won) const;
    void ShowMainMenu(const Action&) {}

    // Hints

    void GetHint();
    void GetForceHint();
    void TurnOnOffForceHint(bool active);
    void TurnOnHint() const;
    void DynamicHint(const QString& word) const;

    // Short messages

    using SceneHub::WrongAnswer;
    /// The first-hint message, which stays longer.
    void WrongAnswer();
    void NotYourTurn();

    // SceneHub

    bool IsTutorial() const override { return true; }
    bool InMatch() const override;
    void HideBusyOverlay() override;
    void ShowNoConnection() override;
    bool IsNoConnectionShowing() const override;

protected:
    void OnCreated() override;
    void Update() override;
    void RetryAfterNetworkError() override;
    void ContactSupport() override;

private:
    Action blockPageAction;
    Animation connectionTweener;
    Animation _boardFade;
    Animation _blockFade;
    Routine _forceHintTimer;
    /// Whether the splash showed in an earlier frame.
    bool _splashShown = false;
};

} // namespace Tessaron::Tutorial
