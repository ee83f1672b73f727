/*
 * Checks the tutorial's separate screens and rules: which pages get built and when, how bubbles,
 * films, hints and progress behave over time, and which messages are sent or ignored. Most tests
 * enter as a new player, then call a page directly or set the tutorial's fields by hand, and step
 * the frames to just before and just after the moment in question. The ones about the server's
 * messages first play on to a server game.
 */
#include "TutorialTest.h"
#include "server/socket/StompFrame.h"
#include "tutorial/ui/NetworkConnectionPopUp.h"

#include <QRegularExpression>

#include <map>

namespace {

using Tessaron::Tutorial::NamePopUp;
using Tessaron::Tutorial::StepsController;

class TutorialScreensTest : public TutorialTest {
protected:
    /// A bubble that leads on; the flag tells whether its button was tapped.
    StepsController& Bubble(bool& tapped) {
        // Refills the one bubble of the fixture and returns a reference to it. The action keeps a
        // reference to the flag, so the flag must live as long as the button can be tapped.
        bubble.localizationKey = "TUTORIAL_BUTTON_GOT_IT";
        bubble.btnLocalizationKey = "TUTORIAL_BUTTON_CONTINUE";
        bubble.action = [&tapped] { tapped = true; };
        return bubble;
    }

    StepsController bubble;
};

TEST_F(TutorialScreensTest, TheSplashComesWithoutThePagesItDoesNotShowAndTheGameScreenFollows) {
    settings.showTutorial = true;
    Launch();
    Player::Tap(Hub().createOrRestoreUserPopUp->newUserBtn);
    AwaitThat("the splash", [] { return InTutorial() && Guide().SplashPage->IsShowing(); });
    const auto& hub = Guide();
    // The slots are compared through their common base, and IfBuilt gives null for a page not yet
    // built without building it.
    const std::map<QString, const PageSlot*> unseen{{"game", &hub.HudPage.base},
                                                    {"bubble", &hub.CommonPopUpHandler.base},
                                                    {"film", &hub.PopUpGifHandler.base},
                                                    {"time-out", &hub.PopUpTimeOutHandler.base},
                                                    {"hint", &hub.PopUpHintHandler.base},
                                                    {"turns", &hub.Step3PopUpHandler.base},
                                                    {"turns 2", &hub.Step3_01PopUpHandler.base},
                                                    {"offline", &hub.NetworkConnectionPopUp.base},
                                                    {"busy", &hub.LoadingPopUp.base},
                                                    {"search", &hub.MatchMakingTutorial.base},
                                                    {"menu", &hub.TutorialMainMenu.base},
                                                    {"progress", &hub.TutorialEndGamePopUp.base},
                                                    {"result", &hub.mResultPopUp.base},
                                                    {"name", &hub.mNamePopUp.base}};
    for (const auto& [name, page] : unseen)
        EXPECT_EQ(page->IfBuilt(), nullptr) << name.toStdString();
    // Both questions must be answered from the slots as they are; the two checks after them catch
    // a question that builds its page.
    EXPECT_FALSE(hub.IsNoConnectionShowing());
    EXPECT_FALSE(hub.InMatch());
    EXPECT_EQ(hub.NetworkConnectionPopUp.IfBuilt(), nullptr) << "asking whether it shows built it";
    EXPECT_EQ(hub.HudPage.IfBuilt(), nullptr) << "asking whether it shows built it";

    // Too large to build with the scene, it follows once the splash has been drawn, and lies below it.
    LoopTest::Step();
    LoopTest::Step();
    ASSERT_NE(hub.HudPage.IfBuilt(), nullptr);
    const auto layer = hub.SplashPage->parentItem()->childItems();
    // Siblings are painted in list order, so the lower index puts the game screen beneath the
    // splash.
    EXPECT_LT(layer.indexOf(hub.HudPage.get()), layer.indexOf(hub.SplashPage));
}

TEST_F(TutorialScreensTest, TheFirstTileTapsBuildNoPopUpThatHasNotShown) {
    EnterAsNewPlayer();
    const auto& hub = Guide();
    // A bubble is a page of no common base, and is asked all the same.
    EXPECT_TRUE(hub.CommonPopUpHandler.IsShowing());
    PassTheBrief();
    TapForcedWord();
    // Tapping tiles asks whether several pop-ups are showing, and asking must not build them. The
    // game screen and the bubble are left out here, as both are in use by now.
    const std::map<QString, const PageSlot*> unseen{{"film", &hub.PopUpGifHandler.base},
                                                    {"time-out", &hub.PopUpTimeOutHandler.base},
                                                    {"hint", &hub.PopUpHintHandler.base},
                                                    {"turns", &hub.Step3PopUpHandler.base},
                                                    {"turns 2", &hub.Step3_01PopUpHandler.base},
                                                    {"offline", &hub.NetworkConnectionPopUp.base},
                                                    {"busy", &hub.LoadingPopUp.base}};
    for (const auto& [name, page] : unseen)
        EXPECT_EQ(page->IfBuilt(), nullptr) << name.toStdString();
    EXPECT_TRUE(hub.InMatch());
}

TEST_F(TutorialScreensTest, TheSpeakerChangesSidesFromOneBubbleToTheNext) {
    EnterAsNewPlayer();
    auto* handler = Guide().CommonPopUpHandler.get();
    bool tapped = false;
    handler->Show(Bubble(tapped), false);
    const bool first = handler->IconIsRight();
    // Shows the same bubble again, so the change of side comes from the handler and not from the
    // content.
    handler->Show(bubble, false);
    EXPECT_NE(handler->IconIsRight(), first);

    // Gives the bubble time to come in before its button is tapped.
    Advance(1);
    Player::Tap(handler->btn);
    EXPECT_TRUE(tapped);
    EXPECT_FALSE(handler->btn->Interactable()) << "a second tap would run the step twice";
}

TEST_F(TutorialScreensTest, AVideoBubbleOffersItsButtonOnlyAfterTheFilmHadTime) {
    EnterAsNewPlayer();
    auto* video = Guide().PopUpGifHandler.get();
    bool tapped = false;
    video->ShowGif(Bubble(tapped));
    EXPECT_TRUE(video->show);
    // The two checks enclose the moment: no button after 7.5 seconds, a button after 8.5.
    Advance(7.5);
    EXPECT_FALSE(Player::CanTap(video->btn));
    Advance(1);
    EXPECT_TRUE(Player::CanTap(video->btn));
    video->Hide();
    EXPECT_FALSE(video->show);
}

TEST_F(TutorialScreensTest, TheForcedHintPressesItselfWhenThePlayerDoesNot) {
    EnterAsNewPlayer();
    auto& hub = Guide();
    hub.TurnOnOffForceHint(true);
    // After 9.5 seconds nothing has been pressed, and by 10.5 the hint has pressed itself.
    Advance(9.5);
    EXPECT_FALSE(hub.doForceHint);
    Advance(1);
    EXPECT_TRUE(hub.doForceHint);
}

TEST_F(TutorialScreensTest, TheBoardOverlayFadesInOnlyWhenItComes) {
    EnterAsNewPlayer();
    auto& hub = Guide();
    hub.BoardBlock(true);
    Advance(1.2);
    const double shown = hub.HudPage->boardBlockGo->Alpha();
    EXPECT_NEAR(shown, 0.7, 0.01);
    // Asked for while already shown, the overlay must not start its fade again. No frame runs
    // before the comparison, so the alpha has to be exactly the same.
    hub.BoardBlock(true);
    EXPECT_EQ(hub.HudPage->boardBlockGo->Alpha(), shown);
}

TEST_F(TutorialScreensTest, TheSplashBarWaitsBelowEightyPercentInWholePercents) {
    EnterAsNewPlayer();
    auto* splash = Guide().SplashPage;
    // Puts the splash back to its start, since entering has already taken it to its end. With
    // nothing to finish it, the bar must still be waiting after a minute.
    splash->finished = false;
    splash->mCurrentSate = 0;
    splash->Show();
    Advance(60);
    EXPECT_LE(splash->sliderAmount->FillAmount(), 0.8);
    // Allows a left-to-right mark in front and then digits up to the sign: "79%" matches and
    // "79.5%" does not.
    EXPECT_TRUE(QRegularExpression("^\\x{200E}?\\d+%$").match(splash->sliderTxt->GetText()).hasMatch());
}

// Needs no fixture, because ProblemOf is called without a page.
TEST(TutorialNames, AreCheckedAsThePlayerTypes) {
    // Digits are not refused as such: "a123456" fails while "Ali 12345" passes. The two QChar
    // values are the surrogate halves of one emoji, and "ab" has a message key of its own.
    const std::vector<std::pair<QString, QString>> cases{
        {"ab  c", "MESSAGE_PROFILE_USE_VALID_NAME"},
        {"ab!c", "MESSAGE_PROFILE_USE_VALID_NAME"},
        {"a123456", "MESSAGE_PROFILE_USE_VALID_NAME"},
        {QString("ab") + QChar(0xD83D) + QChar(0xDE00), "MESSAGE_PROFILE_USE_VALID_NAME"},
        {"ab", "ERROR_USER_INVALID_NAME"},
        {"نیما", ""},
        {"Ali 12345", ""},
    };
    for (const auto& [name, problem] : cases)
        EXPECT_EQ(NamePopUp::ProblemOf(name), problem) << name.toStdString();
}

TEST_F(TutorialScreensTest, TurnsLastByTheirBracketAndTheRivalsShowsThreeSecondsMore) {
    EnterAsNewPlayer();
    auto& tutorial = Tutorial();
    // Pairs of a move limit and seconds. Move 3 is below 4 and gets 30 seconds in bracket 0; move
    // 4 is not, and gets 20 in bracket 1. Move 10 is past the last limit, so it keeps the last 20
    // seconds but counts as bracket 2.
    tutorial.moveTimes = {{4, 30}, {10, 20}};
    const std::vector<std::tuple<int, int, int>> cases{{0, 30, 0}, {3, 30, 0}, {4, 20, 1}, {9, 20, 1}, {10, 20, 2}};
    for (const auto& [move, seconds, bracket] : cases) {
        tutorial._moveIndex = move;
        EXPECT_EQ(tutorial.GetRoundTimer(), std::make_pair(seconds, bracket)) << move;
    }
    tutorial._moveIndex = 0;
    tutorial.WhosTurn = 1;
    tutorial.SetTimer();
    // Move 0 lasts 30 seconds, and the rival's turn shows three more.
    EXPECT_EQ(Guide().HudPage->timerClass->RemainTime(), 33);
}

TEST_F(TutorialScreensTest, AMessageOfAnOlderMoveChangesNothing) {
    PlayToFirstServerGame();
    ASSERT_TRUE(AwaitServerTurn());
    for (const int cell : Backstage().BestWord(MyId()))
        TapCell(cell);
    Player::Tap(Guide().HudPage->answerClass->mSendBtn);
    ASSERT_TRUE(AwaitServerTurn());
    auto& tutorial = Tutorial();
    // The stale message is numbered one move lower, so at least one move must have been made.
    ASSERT_GT(tutorial.moveIndex(), 0);

    Json run = ToJson(tutorial.CurrentGameData());
    Json players = run["players"];
    Json::List flipped;
    for (Json player : players.Items()) {
        // Swaps whose turn it is in an otherwise current run, so the turn would pass to the rival
        // if the message were applied.
        player.Set("turn", !player["turn"].ToBool());
        flipped.push_back(player);
    }
    run.Set("players", Json::Array(flipped));
    Json stale = Json::Object();
    stale.Set("type", StompFrame::FETCH_DATA);
    stale.Set("errorCode", 0);
    stale.Set("moveDto", Json::Object({{"moveIndex", tutorial.moveIndex() - 1}}));
    stale.Set("gameRunDto", run);
    tutorial.OnReceivedMessageFromWebSocket(stale);
    EXPECT_EQ(tutorial.WhosTurn, 0);
}

} // namespace

namespace {

TEST_F(TutorialScreensTest, TheNoConnectionPageRetriesUntilTheLineIsBack) {
    EnterAsNewPlayer();
    PlayForcedWord();
    wire.GoOffline();
    // The word is chosen from the cells already owned, as the forced word has been played by now.
    for (const int cell : DevServer::Stage::TutorialWord(0, {Board().ObtainedKeys.begin(), Board().ObtainedKeys.end()}))
        TapCell(cell);
    Player::Tap(Guide().HudPage->answerClass->mSendBtn);
    auto* page = Guide().NetworkConnectionPopUp.get();
    AwaitThat(
        "the no-connection page", [page] { return page->IsShowing(); }, 90);

    Player::Tap(page->mRetryBtn);
    // The button can be tapped again once the attempt is over. The line is still down, so the page
    // has to stay.
    AwaitThat(
        "the test of the line", [page] { return Player::CanTap(page->mRetryBtn); }, 30);
    EXPECT_TRUE(page->IsShowing());

    wire.GoOnline();
    Player::Tap(page->mRetryBtn);
    AwaitThat(
        "the tutorial from its start", [] { return InTutorial() && TappableBubble() != nullptr; }, 90);
    EXPECT_FALSE(Guide().NetworkConnectionPopUp->IsShowing());
    // A restored line starts the tutorial from its first step and does not resume the interrupted
    // game.
    EXPECT_EQ(Step(), Steps::step01);
}

TEST_F(TutorialScreensTest, TheNetworkDialogSendsTheLogAndOpensTheSupportChat) {
    EnterAsNewPlayer();
    Guide().NetworkError();
    Advance(1);
    Player::TapKey("TITLE_COMMON_CONTACT_SUPPORT");
    AwaitThat("the support chat", [] { return Guide().WebViewPopUp.IsShowing(); });
    AwaitThat("the support log", [this] { return !server.LastSupportLog().isEmpty(); });
}

TEST_F(TutorialScreensTest, TheProgressTicksTheStageJustWon) {
    EnterAsNewPlayer();
    auto* progress = Guide().TutorialEndGamePopUp.get();
    const auto ticked = [](const Tessaron::Tutorial::TutorialTickController* stage) {
        return stage->tickImg->FillAmount() >= 1;
    };
    struct Case {
        bool skip;
        int level;
        const QList<Tessaron::Tutorial::TutorialTickController*>& line;
        int stage;
    };
    // When the second local game is skipped, its level 1 has no place in the shorter line, so
    // level 2 ticks stage 1 there. In the full line level 1 is stage 1.
    for (const Case& test : {Case{true, 0, progress->ticksForSkipStep2, 0},
                             Case{true, 2, progress->ticksForSkipStep2, 1}, Case{false, 1, progress->ticks, 1}}) {
        Guide().SplashPage->SetSkipStep2(test.skip);
        bool next = false;
        progress->Show(
            "!", test.level, [&next] { next = true; }, "OK", 50);
        EXPECT_EQ(progress->panelForSkipStep2->ActiveSelf(), test.skip);
        // The new tick fills while the page is open, so it is not full straight after Show.
        EXPECT_FALSE(ticked(test.line.at(test.stage)));
        AwaitThat("the next button", [progress] { return Player::CanTap(progress->mOkBtn); });
        EXPECT_TRUE(ticked(test.line.at(test.stage)));
        // Earlier stages must be ticked along with the one just won, and later ones must not.
        for (int stage = 0; stage < test.line.size(); ++stage)
            EXPECT_EQ(ticked(test.line.at(stage)), stage <= test.stage) << test.level << " " << stage;
        Player::Tap(progress->mOkBtn);
        EXPECT_TRUE(next);
        progress->Hide();
        Advance(1);
    }
}

TEST_F(TutorialScreensTest, NothingGoesOutWhileAFilmPlaysAndASecondHintIsShownAgainFromMemory) {
    PlayToFirstServerGame();
    ASSERT_TRUE(AwaitServerTurn());
    auto& tutorial = Tutorial();
    // Looks up the newest line on each call, so it counts on the connection in use at that moment.
    const auto sent = [this] { return platform.webSockets.lines.back()->sent.size(); };

    const auto before = sent();
    // Set by hand, this flag alone stands for a playing film.
    Guide().PopUpGifHandler->show = true;
    tutorial.SendToWebSocket(StompFrame::FETCH_DATA, {.gameId = tutorial.mGameId, .moveIndex = tutorial.moveIndex()});
    Advance(0.2);
    EXPECT_EQ(sent(), before);
    Guide().PopUpGifHandler->show = false;
    tutorial.SendToWebSocket(StompFrame::FETCH_DATA, {.gameId = tutorial.mGameId, .moveIndex = tutorial.moveIndex()});
    Advance(0.2);
    // One more and not two: the message held back during the film was dropped, not queued for
    // later.
    ASSERT_EQ(sent(), before + 1);
    ASSERT_TRUE(AwaitServerTurn());

    const auto beforeHint = sent();
    const std::vector<int> hint = Backstage().BestWord(MyId());
    // Makes the tutorial remember a hint for the current move, the condition under which
    // GetHintOnSocket shows the stored letters and sends no request.
    tutorial.mLastHintMoveIndex = tutorial.moveIndex();
    tutorial.lastHintList = hint;
    tutorial.GetHintOnSocket();
    AwaitThat("the hint again", [&tutorial] { return !tutorial.useHint; });
    EXPECT_EQ(sent(), beforeHint);
    EXPECT_EQ(Guide().HudPage->SelectedList(), hint);
}

} // namespace
