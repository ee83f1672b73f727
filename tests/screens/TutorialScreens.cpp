/*
 * Walks through the tutorial from the welcome to the mock menu, and then through its films, hints
 * and error pages. The first two tests follow the real course of play: each step waits until its
 * page or button is there, since a tap that comes too early would miss. The last two open pages
 * directly through the guide and only need a player who has got far enough. Boards are not
 * hard-coded: the words to play come from ForcedWord and from the tiles owned so far.
 */
#include "tutorial/TutorialTest.h"
#include "tutorial/pages/MatchMakingTutorial.h"
#include "tutorial/ui/NetworkConnectionPopUp.h"

namespace {

using TutorialScreens = TutorialTest;

TEST_F(TutorialScreens, FromTheWelcomeToTheFirstWord) {
    // Set before the launch, which then offers the choice between a new user and a restored one.
    settings.showTutorial = true;
    Launch();
    Player::Tap(Hub().createOrRestoreUserPopUp->newUserBtn);
    AwaitThat("the splash", [] { return InTutorial() && Guide().SplashPage->IsShowing(); });
    Advance(0.5);
    Picture("tutorial-splash");

    AwaitThat(
        "the brief", [] { return TappableBubble() != nullptr; }, 60);
    Advance(1);
    Picture("tutorial-brief");
    TapBubble();
    AwaitThat("the own castle", [] { return Player::CanTap(Guide().HudPage->blockGo); });
    Advance(1.5);
    Picture("tutorial-own-castle");
    Player::Tap(Guide().HudPage->blockGo);
    Advance(1.5);
    Picture("tutorial-rival-castle");
    Player::Tap(Guide().HudPage->blockGo);
    Advance(1);
    Picture("tutorial-forced-word");

    // The tiles have to be tapped in the order of the word. Waiting for the hand over the next
    // tile makes sure that the previous tap has been taken in.
    for (const int place : ForcedWord) {
        AwaitThat("the hand", [place] { return Board().PlaceTile(place)->mHandGo->ActiveSelf(); });
        Player::TapAt(Board().PlaceTile(place)->WorldPosition());
    }
    Advance(0.5);
    Picture("tutorial-send-word");
    Player::Tap(Guide().HudPage->answerClass->mSendBtn);
    AwaitThat("the arrow", [] { return Guide().HudPage->mArrow->ActiveSelf(); });
    Advance(0.9);
    Picture("tutorial-arrow");
    Advance(3);
    Picture("tutorial-own-word");
}

TEST_F(TutorialScreens, TheProgressAndTheServerGames) {
    EnterAsNewPlayer();
    PlayForcedWord();
    // A copy of the tiles owned after the forced word, from which the next word is chosen. It is a
    // snapshot and has to be renewed after each verdict.
    std::vector<int> owned(Board().ObtainedKeys.begin(), Board().ObtainedKeys.end());
    bool goldenSeen = false;
    bool toldOverGolden = false;
    // Plays words until the tutorial says its game is over, so the number of rounds is not fixed.
    // A round taps a word, sends it, waits for the verdict and then looks for the golden tile
    // pop-up.
    while (!Tutorial().endGame) {
        for (const int cell : DevServer::Stage::TutorialWord(0, owned))
            TapCell(cell);
        // True in one round at most, the one after the pop-up was first seen. If it appears after
        // round 3, round 4 is sent by hand so that the verdict can be pictured over it, and from
        // round 5 on the other branch is used again.
        if (goldenSeen && !toldOverGolden) {
            toldOverGolden = true;
            Player::Tap(Guide().HudPage->answerClass->mSendBtn);
            AwaitThat("the verdict", [] { return Player::CanSee(Guide().GameMessagePopUp->mMessageTxt); });
            Advance(1);
            Picture("tutorial-golden-cells-told");
            // Lets the message run out, as this branch does not go through SendAndAwaitVerdict.
            Advance(2.5);
        } else {
            SendAndAwaitVerdict();
        }
        // Without this the next round would pick its word by tiles that are out of date.
        owned.assign(Board().ObtainedKeys.begin(), Board().ObtainedKeys.end());
        if (!goldenSeen && !Tutorial().endGame && Guide().HudPage->goldenTilePopUp->ActiveSelf()) {
            goldenSeen = true;
            Picture("tutorial-golden-cells");
        }
    }
    AwaitThat("the end pop-up", [] { return Player::CanTap(Guide().TutorialEndGamePopUp->mOkBtn); });
    Advance(1);
    Picture("tutorial-progress");
    Player::Tap(Guide().TutorialEndGamePopUp->mOkBtn);

    AwaitThat("the search", [] { return Guide().MatchMakingTutorial->IsShowing(); });
    Advance(2);
    Picture("tutorial-searching");
    AwaitThat(
        "the rival", [] { return Guide().MatchMakingTutorial->RivalFound(); }, 60);
    Advance(1);
    Picture("tutorial-rival-found");

    AwaitThat(
        "the first intro bubble", [] { return Player::CanTap(Guide().Step3PopUpHandler->btn); }, 60);
    Advance(1);
    Picture("tutorial-turns-bubble");
    Player::Tap(Guide().Step3PopUpHandler->btn);
    AwaitThat("the second intro bubble", [] { return Player::CanTap(Guide().Step3_01PopUpHandler->btn); });
    Advance(1);
    Picture("tutorial-timer-bubble");
    Player::Tap(Guide().Step3_01PopUpHandler->btn);
    // Nothing can be played before the server gives the turn, so a failure here ends the test.
    ASSERT_TRUE(AwaitServerTurn());
    Advance(0.5);
    Picture("tutorial-server-game");

    PlayServerGame(true);
    Advance(3);
    Picture("tutorial-result");
    LeaveResultPage();
    ConfirmEndPopUp();
    AwaitThat("the mock menu", [] { return Player::CanTap(Guide().TutorialMainMenu->startBtn); });
    Advance(2);
    Picture("tutorial-menu");
}

TEST_F(TutorialScreens, TheFilmsAndTheForcedHint) {
    PlayToFirstServerGame();
    ASSERT_TRUE(AwaitServerTurn());
    auto& hub = Guide();
    hub.PopUpGifHandler->ShowGif(*Tutorial().tutorialSteps->ClaimRivalTile);
    // One film gives two pictures: after 3 seconds while it runs, and after 9 with its button.
    Advance(3);
    Picture("tutorial-claim-film");
    Advance(6);
    Picture("tutorial-claim-film-button");
    // Both films share one handler, so the first is hidden before the second starts.
    hub.PopUpGifHandler->Hide();
    hub.PopUpGifHandler->ShowGif(*Tutorial().tutorialSteps->Step4Gif);
    Advance(4);
    Picture("tutorial-defend-film");
    hub.PopUpGifHandler->Hide();
    Advance(1);

    hub.PopUpHintHandler->Show(*Tutorial().tutorialSteps->Hint, false);
    hub.TurnOnOffForceHint(true);
    Advance(1);
    Picture("tutorial-forced-hint");
    hub.PopUpHintHandler->Hide();
    hub.PopUpTimeOutHandler->Show(*Tutorial().tutorialSteps->LoseTurn, false);
    Advance(1);
    Picture("tutorial-lost-turn");
}

TEST_F(TutorialScreens, TheNameAndTheTroubles) {
    EnterAsNewPlayer();
    Guide().mNamePopUp->Show();
    Advance(1);
    Picture("tutorial-name");
    Player::Type(Guide().mNamePopUp->mInputField, "ab");
    Advance(0.5);
    EXPECT_TRUE(Player::SeesKey("ERROR_USER_INVALID_NAME"));
    Picture("tutorial-name-too-short");
    // Switches the pop-up's animator off instead of confirming a name, which clears the way for
    // the connection pages below.
    Guide().mNamePopUp->mAnimator->SetActive(false);

    Guide().ShowNoConnection();
    Advance(1);
    Picture("tutorial-offline");
    Guide().NetworkConnectionPopUp->Hide();
    // Gives the offline pop-up a second to go before the network error is raised, so the two
    // pictures do not mix.
    Advance(1);
    Guide().NetworkError();
    Advance(1);
    Picture("tutorial-network-error");
}

} // namespace
