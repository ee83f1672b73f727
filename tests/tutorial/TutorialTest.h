#pragma once

#include "accounts/pages/CreateOrRestoreUserPopUp.h"
#include "devserver/Server.h"
#include "platform/core/Checked.h"
#include "platform/scene/Scenes.h"
#include "support/game/MatchGameTest.h"
#include "support/game/Player.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/board/TutorialBoardController.h"
#include "tutorial/hud/HudPage.h"
#include "tutorial/pages/MatchMakingTutorial.h"
#include "tutorial/pages/NamePopUp.h"
#include "tutorial/pages/ResultPopUp.h"
#include "tutorial/pages/SplashPage.h"
#include "tutorial/pages/TutorialEndGamePopUp.h"
#include "tutorial/pages/TutorialMainMenu.h"
#include "tutorial/ui/TutorialLoadingPopUp.h"
#include "tutorial/ui/TutorialPopUpHandler.h"
#include "tutorial/ui/TutorialUIManager.h"

using DevServer::Skill;
using Tessaron::Tutorial::Steps;
using Tessaron::Tutorial::TutorialManager;
using Tessaron::Tutorial::TutorialPopUpHandler;
using Tessaron::Tutorial::TutorialUIManager;

inline constexpr double TurnPatience = 120;

/// The forced first word, as places on the screen.
inline constexpr std::array ForcedWord{33, 16, 31};

/// The real game on an empty profile, with the taps that walk the tutorial. Each wait ends the test when what it
/// waits for never comes.
class TutorialTest : public MatchGameTest {
protected:
    static TutorialManager& Tutorial() { return Required(TutorialManager::Instance(), "tutorial scene"); }
    static TutorialUIManager& Guide() { return Required(TutorialUIManager::Instance(), "tutorial hub"); }
    static Tessaron::Tutorial::TutorialBoardController& Board() { return *Tutorial().GetBoard(); }

    static bool InTutorial() { return TutorialManager::Instance() != nullptr; }
    static Steps Step() { return Tutorial().CurrentStep(); }

    /// From an empty profile to the brief of the first game.
    void EnterAsNewPlayer() {
        settings.showTutorial = true;
        Launch();
        Player::Tap(Hub().createOrRestoreUserPopUp->newUserBtn);
        AwaitThat(
            "the brief", [] { return InTutorial() && TappableBubble() != nullptr; }, 60);
    }

    /// The button of whichever speech bubble asks for a tap, or null.
    static Button* TappableBubble() {
        const auto& hub = Guide();
        // Looked for without building them, as the tutorial itself does.
        for (const TutorialPopUpHandler* bubble : {hub.CommonPopUpHandler.IfBuilt(), hub.Step3PopUpHandler.IfBuilt(),
                                                   hub.Step3_01PopUpHandler.IfBuilt(), hub.PopUpGifHandler.IfBuilt()}) {
            if (bubble && bubble->IsShowing() && Player::CanTap(bubble->btn))
                return bubble->btn;
        }
        return nullptr;
    }

    void TapBubble() {
        AwaitThat("a bubble's button", [] { return TappableBubble() != nullptr; });
        Player::Tap(TappableBubble());
    }

    /// The brief, both castles, and the forced word that the hand points at. A hurried player taps past the castles
    /// before they are presented, and then looks at the board for a while.
    void PlayForcedWord(bool hurried = false) {
        PassTheBrief(hurried);
        SendForcedWord();
        EXPECT_EQ(Tutorial().CurrentIndex(), 1);
    }

    void PassTheBrief(bool hurried = false) {
        TapBubble();
        for (int castle = 0; castle < 2; ++castle) {
            AwaitThat("a castle's presentation", [] { return Player::CanTap(Guide().HudPage->blockGo); });
            if (!hurried)
                Advance(1);
            Player::Tap(Guide().HudPage->blockGo);
        }
        if (hurried)
            Advance(2);
    }

    /// The letters that the hand points at, one after the other, and the send key.
    void SendForcedWord() {
        TapForcedWord();
        SendAndAwaitVerdict();
    }

    static void TapForcedWord() {
        for (const int place : ForcedWord) {
            AwaitThat("the hand on the next letter",
                      [place] { return Board().PlaceTile(place)->mHandGo->ActiveSelf(); });
            Player::TapAt(Board().PlaceTile(place)->WorldPosition());
        }
    }

    static void TapCell(int cell) { Player::TapAt(Required(Board().TileOf(cell), "tile").WorldPosition()); }

    static void SendAndAwaitVerdict() {
        Player::Tap(Guide().HudPage->answerClass->mSendBtn);
        AwaitThat("the verdict on a word",
                  [] { return Guide().HudPage->SelectedList().empty() && !Tutorial().checkingAnswer; });
        // The arrow to the rival's castle holds the board for a moment.
        Advance(2.5);
    }

    /// Plays the best word of the local board until the rival's castle falls, and confirms the end pop-up.
    void WinLocalGame(int board) {
        std::vector<int> owned(Board().ObtainedKeys.begin(), Board().ObtainedKeys.end());
        while (!Tutorial().endGame) {
            const std::vector<int> word = DevServer::Stage::TutorialWord(board, owned);
            for (const int cell : word)
                TapCell(cell);
            SendAndAwaitVerdict();
            owned.assign(Board().ObtainedKeys.begin(), Board().ObtainedKeys.end());
        }
        AwaitThat("the end pop-up", [] { return Player::CanTap(Guide().TutorialEndGamePopUp->mOkBtn); });
        Player::Tap(Guide().TutorialEndGamePopUp->mOkBtn);
    }

    /// From the matchmaking page to the first turn of a server game, through its intro bubbles.
    void AwaitServerGame() {
        AwaitThat(
            "the practice game",
            [] {
                if (Button* bubble = TappableBubble())
                    Player::Tap(bubble);
                return Tutorial().gameWithAi && !Tutorial().matchMaking && !Tutorial().GamePaused &&
                       Tutorial().CurrentGameMode() == Tessaron::GameMode::Socket;
            },
            90);
    }

    /// Waits for the player's turn, tapping the bubbles and the forced hint that come in between.
    bool AwaitServerTurn(bool pressForcedHint = true) {
        const auto ready = [pressForcedHint] {
            if (Button* bubble = TappableBubble())
                Player::Tap(bubble);
            if (pressForcedHint && Player::CanTap(Guide().HudPage->mForceHintBtn))
                Player::Tap(Guide().HudPage->mForceHintBtn);
            return Tutorial().endGame ||
                   (Tutorial().WhosTurn == 0 && Tutorial().Synced && !Tutorial().GamePaused && !Tutorial().useHint &&
                    Tutorial().TakesTileTaps() && !Guide().HudPage->mBlock->ActiveSelf());
        };
        AwaitThat("the player's turn", ready, TurnPatience);
        Step();
        return !Tutorial().endGame;
    }

    /// One word on the player's turn: the best one, or one that gains as little as possible.
    void PlayServerWord(bool best) {
        // Letters left by a hint go the way a player takes them out: one backspace at a time.
        auto* backspace = Guide().HudPage->answerClass->mClearBtn;
        while (!Guide().HudPage->SelectedList().empty()) {
            ASSERT_TRUE(Player::CanTap(backspace)) << "backspace with letters in the answer";
            Player::Tap(backspace);
        }
        for (const int cell : best ? Backstage().BestWord(MyId()) : Backstage().WeakWord(MyId()))
            TapCell(cell);
        Player::Tap(Guide().HudPage->answerClass->mSendBtn);
        AwaitThat("the verdict on a word", [] { return !Tutorial().GamePaused || Tutorial().endGame; });
    }

    void PlayServerGame(bool toWin) {
        Backstage().SetOpponentSkill(toWin ? Skill::Passive : Skill::Strong);
        while (AwaitServerTurn())
            PlayServerWord(toWin);
        EXPECT_EQ(ServerMatch().Own().won, toWin);
        AwaitThat("the result page", [] { return Player::CanTap(Guide().mResultPopUp->selectNameBtn); });
    }

    void LeaveResultPage() { Player::Tap(Guide().mResultPopUp->selectNameBtn); }

    void ConfirmEndPopUp() {
        AwaitThat("the end pop-up", [] { return Player::CanTap(Guide().TutorialEndGamePopUp->mOkBtn); });
        Player::Tap(Guide().TutorialEndGamePopUp->mOkBtn);
    }

    void ChooseName(const QString& name) {
        AwaitThat("the name pop-up",
                  [] { return Player::CanTap(Guide().mNamePopUp->registerBtn) || Guide().mNamePopUp->IsShowing(); });
        Player::Type(Guide().mNamePopUp->mInputField, name);
        Player::Tap(Guide().mNamePopUp->registerBtn);
        AwaitMenu();
    }

    /// Both local games are behind the player and the first server game runs.
    void PlayToFirstServerGame() {
        EnterAsNewPlayer();
        PlayForcedWord();
        WinLocalGame(0);
        AwaitServerGame();
        EXPECT_EQ(Step(), Steps::step03);
    }

    void WinSecondServerGame() {
        AwaitThat("the mock menu", [] { return Player::CanTap(Guide().TutorialMainMenu->startBtn); });
        Player::Tap(Guide().TutorialMainMenu->startBtn);
        AwaitServerGame();
        EXPECT_EQ(Step(), Steps::step04);
        PlayServerGame(true);
        EXPECT_TRUE(Tutorial().showForceHint);
        LeaveResultPage();
        ConfirmEndPopUp();
    }
};
