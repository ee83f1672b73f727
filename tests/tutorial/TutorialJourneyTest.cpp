/*
 * Follows whole journeys through the tutorial: from the welcome to the menu, through a lost game,
 * an unskipped second local game and a cut line. The steps come from the shared fixture, and the
 * tests check which step the tutorial has reached between them.
 */
#include "TutorialTest.h"

namespace {

using TutorialJourney = TutorialTest;

TEST_F(TutorialJourney, ANewPlayerIsLedFromTheWelcomeToTheMenuAndNeverAgain) {
    PlayToFirstServerGame();
    PlayServerGame(true);
    LeaveResultPage();
    ConfirmEndPopUp();
    WinSecondServerGame();

    ChooseName("نیما");
    EXPECT_EQ(Me().name, "نیما");
    EXPECT_EQ(platform.preferences.GetInt("TUTORIAL"), 1);

    // The stored value 1 has to outlast the restart, or the tutorial would open again.
    Restart();
    AwaitMenu();
    EXPECT_FALSE(InTutorial());
}

TEST_F(TutorialJourney, ALostServerGameIsPlayedAgainWithoutItsIntro) {
    // Set before the game is played, so that the result page has 0 cups to show for the loss.
    server.CurrentEconomy().normal.loser.cups = 0;
    PlayToFirstServerGame();
    PlayServerGame(false);
    EXPECT_EQ(Guide().mResultPopUp->winCupTxt->GetText(), "0");
    LeaveResultPage();
    AwaitServerGame();
    EXPECT_EQ(Step(), Steps::step03);
    EXPECT_TRUE(Tutorial().playAgainStep03);
    EXPECT_EQ(Tutorial().CurrentIndex(), 2);
    EXPECT_FALSE(Tutorial().calimPopUpShowed);
    PlayServerGame(true);
    LeaveResultPage();
    ConfirmEndPopUp();
    EXPECT_EQ(Step(), Steps::step04);
}

TEST_F(TutorialJourney, TheServerGameStartsOnABoardInTheEnvelope) {
    Backstage().SetBoardShape(DevServer::BoardShape::Envelope);
    PlayToFirstServerGame();
    EXPECT_TRUE(AwaitServerTurn());
}

TEST_F(TutorialJourney, TheSecondLocalGameIsPlayedWhenTheSplashDoesNotSkipIt) {
    EnterAsNewPlayer();
    // Set after entering, while the first local game is still on, so that winning it leads to
    // step02 instead of the server game.
    Guide().SplashPage->SetSkipStep2(false);
    PlayForcedWord();
    WinLocalGame(0);
    EXPECT_EQ(Step(), Steps::step02);
    TapBubble();
    EXPECT_FALSE(Tutorial().endGame);
    WinLocalGame(1);
    AwaitServerGame();
    EXPECT_EQ(Step(), Steps::step03);
}

TEST_F(TutorialJourney, ACutConnectionIsMendedAndTheGameGoesOn) {
    PlayToFirstServerGame();
    ASSERT_TRUE(AwaitServerTurn());
    const auto linesBefore = platform.webSockets.lines.size();
    wire.CutSocket();
    Advance(2);
    wire.RestoreSocket();
    AwaitThat(
        "the reopened socket",
        [] { return Tutorial().CurrentGameMode() == Tessaron::GameMode::Socket && !Guide().LoadingPopUp->IsShowing(); },
        DefaultPatience);
    // The list keeps old attempts, so growth means that a new connection was opened.
    EXPECT_GT(platform.webSockets.lines.size(), linesBefore);
    PlayServerGame(true);
}

} // namespace
