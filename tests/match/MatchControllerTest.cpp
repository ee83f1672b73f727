/*
 * Checks how the match controller deals with the server's messages: stale, garbled, late or
 * missing ones, lost lines, and matches that were left behind. Most tests start a real match on
 * the simulated server, call Intercept, and then play the server's part. Receive hands a message
 * straight to the controller, while Deliver with FrameOf passes it through the socket, where a
 * frame can be damaged. Commands wait for the answer to the one before, and after an unreadable
 * frame the controller catches up with a fetched snapshot. The tests therefore compare the exact
 * list of messages sent and whether the tiles are blocked.
 */
#include "devserver/Server.h"
#include "foundation/text/Localize.h"
#include "foundation/ui/UIManager.h"
#include "match/GameManager.h"
#include "match/board/BoardController.h"
#include "match/hud/HudPage.h"
#include "match/records/GameData.h"
#include "match/result/ResultPopUp.h"
#include "match/states/AbstractRunningGameState.h"
#include "match/states/end/FinishedGame.h"
#include "server/ServerUtilities.h"
#include "server/socket/ServerComunnicator.h"
#include "social/friendly/FriendlyMatchMakingPopUp.h"
#include "support/game/MatchGameTest.h"
#include "support/game/Player.h"

namespace {

using DevServer::Side;
using Tessaron::GameCore::GameData;
using Tessaron::GameCore::GameRunDto;
using Tessaron::Server::Socket::ServerComunnicator;
using testing::ElementsAre;
using testing::SizeIs;

class MatchController : public MatchGameTest {
protected:
    /// From now on the server hears nothing, and the test speaks for it.
    void Intercept() {
        // Lets messages that are already under way arrive and be answered before the server goes
        // deaf.
        Advance(0.2);
        // Mutes the newest line only. A line that is opened later reaches the server again, and
        // the reconnect tests need that.
        platform.webSockets.lines.back()->onReceived = [](const QString&) {};
        _sentBefore = std::ssize(wire.SentMessages());
    }

    // Goes past the socket and its decryption, so a test can send runs that the server itself
    // would never produce.
    static void Receive(const GameData& message) {
        Game().OnReceivedMessageFromWebSocket(ToJson(message));
        Advance(0.1);
    }

    // A copy, so changing it leaves the controller's own run alone. Everything but the move index
    // stays as it is now.
    static GameRunDto RunAt(int moveIndex) {
        GameRunDto run = Game().CurrentGameRunDto;
        run.move_index = moveIndex;
        return run;
    }

    /// Gives up with the line cut, and so leaves the match to go on out of sight.
    void GiveUpOffline() {
        wire.CutSocket();
        // The line has to be down for a while before the tap: the give-up leads straight to the
        // menu only when no answer can be expected.
        Advance(8);
        Player::Tap(Hud().giveUpBtn);
        Player::TapKey("TITLE_GAME_GIVE_UP");
        AwaitThat("the menu", [] { return !Hud().IsShowing(); });
    }

    /// From the menu to the player's turn, with coins for anything, and from then on the test speaks for the server.
    void StartMatchWithCoinsToSpend() {
        LaunchToMenu();
        StartMatch();
        Intercept();
        // Set after Intercept and only in the controller, so no answer of the server puts the old
        // amount back.
        Game().CurrentCoin = 10000;
    }

    /// The current run once the player has bought a hint.
    GameRunDto Hinted() {
        // A bought hint shows in two things, the word and the player's own count. The rival's
        // count stays at 0.
        GameRunDto hinted = RunAt(0);
        hinted.hint = Backstage().BestWord(MyId());
        for (auto& player : hinted.players)
            player.hintCount = player.userId == MyId() ? 1 : 0;
        return hinted;
    }

    /// Waits while the hint's word is spelt out on the board.
    static void SpellOut(const GameRunDto& hinted) { Advance(0.3 * static_cast<double>(hinted.hint.size()) + 1.5); }

    /// The socket frame that carries this match message.
    static QString FrameOf(const QString& plain) {
        // The key and the id come from the current run, so this works only while a match is on.
        // The encrypted text goes into an envelope, and that into a STOMP frame: headers, an empty
        // line, the body and a closing null character.
        const GameRunDto& run = Game().CurrentGameRunDto;
        const MessageBody envelope{.gameId = run.id,
                                   .encryptedData = ServerUtilities::Encrypt(plain, run.encryption_key)};
        return QString("MESSAGE\ndestination:/topic/public/%1\n\n%2").arg(run.id).arg(ToJson(envelope).Dump()) +
               QChar(QChar::Null);
    }

    QStringList SentSinceIntercept() {
        QStringList types;
        // The wire keeps the messages from the whole test, so those from before Intercept are cut
        // off at the end.
        for (const Json& message : wire.SentMessages())
            types << message["type"].ToText();
        return types.mid(_sentBefore);
    }

private:
    qsizetype _sentBefore = 0;
};

TEST(GameRun, TellsSidesTurnsAndTerritory) {
    const auto run = ParseJson<GameRunDto>(R"({"clientState": ["1", "10", "2", "1", "0", "ب"], "end_timestamp": -1,
        "players": [{"userId": 7, "side": "", "turn": true}, {"userId": 8, "side": "RED"}]})");
    // The player without a side gets index 1 and the red one index 0, so the turn of player 7 is
    // index 1 as well.
    EXPECT_EQ(run.GetUserIndex(7), 1);
    EXPECT_EQ(run.GetUserIndex(8), 0);
    EXPECT_EQ(run.GetWhoIsTurn(), 1);
    // Entries are compared whole: the two entries of 1 count, but the 10 does not.
    EXPECT_EQ(run.GetNumberOfTile(1), 2);
    EXPECT_FALSE(run.IsFinished());
    EXPECT_THROW(run.GetPlayerByUserId(9), Error);
    // A run without players has nobody whose turn it is, which is an error and not a default.
    EXPECT_THROW(GameRunDto().GetWhoIsTurn(), Error);
}

TEST_F(MatchController, DropsStaleAndGarbledMessagesAndRemembersTheRunBeforeEachMove) {
    LaunchToMenu();
    StartMatch();
    Intercept();

    Receive({.gameRunDto = RunAt(5)});
    // The same move a second time is no new move, so the run before it must still be the one at
    // index 0.
    Receive({.gameRunDto = RunAt(5)});
    EXPECT_EQ(Game().lastGameRunDto.move_index, 0);
    // Index 4 is behind the current 5, so it is dropped. The next message carries no run and the
    // third cannot be read; neither may change the index.
    Receive({.moveDto = {.moveIndex = 4}, .gameRunDto = RunAt(4)});
    Receive({.type = "FETCH_DATA", .moveDto = {.moveIndex = 5}});
    Game().OnReceivedMessageFromWebSocket(Json::Object({{"gameRunDto", "nonsense"}}));
    EXPECT_EQ(Game().CurrentGameRunDto.move_index, 5);
    // The message's own index decides whether it is stale, not that of the run inside. Index 5 is
    // current, so its run at 4 is taken over.
    Receive({.moveDto = {.moveIndex = 5}, .gameRunDto = RunAt(4)});
    EXPECT_EQ(Game().CurrentGameRunDto.move_index, 4);
}

TEST_F(MatchController, AGiveUpWhoseAnswerCannotBeReadStillEndsTheMatchAndGoesOutOnce) {
    LaunchToMenu();
    // Cut on the line, or read by the socket but no match message.
    for (const bool cut : {true, false}) {
        SCOPED_TRACE(cut);
        StartMatch();
        Intercept();
        Player::Tap(Hud().giveUpBtn);
        Player::TapKey("TITLE_GAME_GIVE_UP");
        // Tries to give up a second time while the first is unanswered; the list below must still
        // hold one FAST_EXIT.
        Player::PressBack();
        Player::TapKey("TITLE_GAME_GIVE_UP");
        const QString answer = FrameOf(ToJson(GameData{.type = "FAST_EXIT", .gameRunDto = RunAt(0)}).Dump());
        platform.webSockets.lines.back()->Deliver(cut ? answer.left(answer.size() / 2)
                                                      : FrameOf(R"({"gameRunDto":"nonsense"})"));
        Advance(0.1);
        // The fetch asks for what the unreadable answer would have told.
        EXPECT_THAT(SentSinceIntercept(), ElementsAre("FAST_EXIT", "FETCH_DATA"));

        GameRunDto ended = RunAt(0);
        // A run goes on while this is -1; a real time stamp marks it as finished.
        ended.end_timestamp = 1;
        Receive({.type = "FETCH_DATA", .gameRunDto = ended});
        AwaitResult();
        LeaveResult();
    }
}

TEST_F(MatchController, CatchingUpAfterAnUnreadableFrameWaitsForASnapshotThatHasSeenTheHint) {
    StartMatchWithCoinsToSpend();
    // One poll on the line and one waiting, and the hint is bought behind them.
    Game().RefreshBoard();
    Game().RefreshBoard();
    Player::Tap(Hud().board->hintBtn);
    ASSERT_THAT(SentSinceIntercept(), ElementsAre("FETCH_DATA"));
    const QString answer = FrameOf(ToJson(GameData{.type = "FETCH_DATA", .gameRunDto = RunAt(0)}).Dump());
    // The damaged frame still counts as an answer on the line, so the next command can go. That is
    // the hint, and the poll that waited is not sent.
    platform.webSockets.lines.back()->Deliver(answer.left(answer.size() / 2));
    Advance(0.1);
    EXPECT_THAT(SentSinceIntercept(), ElementsAre("FETCH_DATA", "GET_HINT"));

    // Snapshots from before the hint went out do not end it, nor let a second one be bought: the answer that sends
    // the catch-up's fetch, and then, though that fetch has gone out, the rival's poll and a late answer of the
    // player's own.
    Receive({.type = "FETCH_DATA", .gameRunDto = RunAt(0)});
    for (const int sender : {Game().rivalUserId, MyId()}) {
        Receive({.type = "FETCH_DATA", .gameRunDto = RunAt(0), .senderUserId = sender});
        EXPECT_TRUE(Game().IsCatchingUp());
        EXPECT_TRUE(Game().BlockTile());
    }
    // Called directly and not through the button. The count of one GET_HINT at the end shows that
    // it was refused.
    Game().GetHint();
    const GameRunDto hinted = Hinted();
    Receive({.type = "GET_HINT", .gameRunDto = hinted});
    // The snapshot that ends the catch-up comes while the word is spelt out, and lets it finish.
    Receive({.type = "FETCH_DATA", .gameRunDto = hinted});
    EXPECT_FALSE(Game().IsCatchingUp());
    SpellOut(hinted);
    // All letters are chosen although the snapshot came in the middle, and only then are the tiles
    // free.
    EXPECT_THAT(Hud().SelectedList(), SizeIs(hinted.hint.size()));
    EXPECT_FALSE(Game().BlockTile());
    EXPECT_THAT(wire.SentMessages("GET_HINT"), SizeIs(1));
}

TEST_F(MatchController, ACatchUpEndsOnASnapshotThatShowsACommandWhoseAnswerCouldNotBeRead) {
    StartMatchWithCoinsToSpend();
    Player::Tap(Hud().board->hintBtn);
    // Twenty characters reach just past the text destination: and so leave neither a body nor an
    // end of the frame.
    platform.webSockets.lines.back()->Deliver(FrameOf("{").left(20));
    Advance(0.1);
    ASSERT_THAT(SentSinceIntercept(), ElementsAre("GET_HINT", "FETCH_DATA"));

    // This snapshot does not show the hint, so the command stays open and the catch-up goes on.
    Receive({.type = "FETCH_DATA", .gameRunDto = RunAt(0), .senderUserId = Game().rivalUserId});
    EXPECT_TRUE(Game().IsCatchingUp());
    const GameRunDto hinted = Hinted();
    // The answer itself is lost, yet the hint in the snapshot settles the command, and the word is
    // spelt out as usual.
    Receive({.type = "FETCH_DATA", .gameRunDto = hinted, .senderUserId = MyId()});
    EXPECT_FALSE(Game().IsCatchingUp());
    SpellOut(hinted);
    EXPECT_THAT(Hud().SelectedList(), SizeIs(hinted.hint.size()));
    EXPECT_FALSE(Game().BlockTile());
}

TEST_F(MatchController, UnreadableFramesBringOneFetchAtATimeAndInTheEndCountAsALostLine) {
    LaunchToMenu();
    StartMatch();
    Intercept();
    // Held by reference, because later back() would be another line once the socket has
    // reconnected.
    FakeLine& line = *platform.webSockets.lines.back();
    const auto attempts = platform.webSockets.lines.size();
    const QString garbled = FrameOf("{").left(20);
    const auto fetches = [this] { return SentSinceIntercept().count("FETCH_DATA"); };
    // A burst, of the rival's frames and of answers alike, brings one fetch.
    for (int frame = 0; frame < 100; ++frame)
        line.Deliver(garbled);
    Advance(0.1);
    EXPECT_EQ(fetches(), 1);

    // All that comes stays unreadable: each fetch is made again after a pause that doubles up to 8 s, and 30 s
    // after the last readable frame the line is given up.
    constexpr double Step = 0.1;
    std::vector<int> pauses;
    double sinceAsked = 0.1;
    double elapsed = 0.1;
    // Delivers a bad frame every tenth of a second and notes how long each new fetch took. The 40
    // s only bound the loop in case the line is never given up.
    for (qsizetype asked = 1; line.IsOpen() && elapsed < 40; elapsed += Step) {
        line.Deliver(garbled);
        Advance(Step);
        sinceAsked += Step;
        if (fetches() > asked) {
            asked = fetches();
            // The steps are tenths of a second, so the measured pauses are rounded to whole
            // seconds.
            pauses.push_back(qRound(sinceAsked));
            sinceAsked = 0;
        }
    }
    // These pauses add up to 23 s. One more of 8 s would end at 31 s, after the line has been
    // given up at 30 s.
    EXPECT_THAT(pauses, ElementsAre(1, 2, 4, 8, 8));
    EXPECT_NEAR(elapsed, 30, 0.5);
    // As after a cut, the socket tries again, and the line that it opens is caught up on.
    AwaitThat("the line", [] { return ServerComunnicator::Instance()->IsOpen(); });
    EXPECT_GT(platform.webSockets.lines.size(), attempts);
    AwaitThat("the catch-up", [] { return !Game().IsCatchingUp(); });
}

TEST_F(MatchController, ATimeOutDueWhileCatchingUpIsLeftToTheTimerThatTheCatchUpSetsAgain) {
    LaunchToMenu();
    StartMatch();
    Intercept();
    Game().TimeOut();
    // The time-out is not sent at once. The bad frame has to come within that pause, here at half
    // a second, for the catch-up to be first.
    Advance(0.5);
    platform.webSockets.lines.back()->Deliver(FrameOf("{").left(20));
    // The time-out's pause ends behind the catch-up's fetch, and so it waits.
    Advance(0.6);
    ASSERT_THAT(SentSinceIntercept(), ElementsAre("FETCH_DATA"));

    // The snapshot tells that the time is up indeed, and the timer set again from it runs out once more.
    GameRunDto spent = RunAt(0);
    // The field is in milliseconds. Sixty seconds more than what is left makes sure that the
    // turn's time is used up.
    spent.timespent = 1000 * static_cast<int>(Hud().RemainTime() + 60);
    Receive({.type = "FETCH_DATA", .gameRunDto = spent});
    EXPECT_FALSE(Game().IsCatchingUp());
    Advance(1.5);
    // Exactly one goes out: the time-out that was held back must not be sent in addition to that
    // of the new timer.
    EXPECT_THAT(wire.SentMessages("TIME_OUT"), SizeIs(1));
}

TEST_F(MatchController, AWordSentWhileCatchingUpGoesOnceASnapshotShowsTheTurnUnchanged) {
    LaunchToMenu();
    StartMatch();
    const Cells word = Backstage().WeakWord(MyId());
    // Tapped before Intercept, so that the server still answers the progress messages and none of
    // them stands in the way later.
    TapCells(word);
    Intercept();
    platform.webSockets.lines.back()->Deliver(FrameOf("{").left(20));
    Advance(0.1);
    Player::Tap(Hud().answerClass->mSendBtn);
    ASSERT_THAT(SentSinceIntercept(), ElementsAre("FETCH_DATA"));
    // The word is held back and not lost: the letters stay chosen while it waits.
    EXPECT_EQ(Hud().SelectedList(), word);

    Receive({.type = "FETCH_DATA", .gameRunDto = RunAt(0)});
    ASSERT_THAT(wire.SentMessages("MOVE_CONFIRM"), SizeIs(1));
    EXPECT_EQ(FromJson<Cells>(wire.SentMessages("MOVE_CONFIRM").front()["moveDto"]["indices"]), word);
    // From the sending to the verdict the tiles are blocked. The snapshot that follows shows no
    // verdict, so it must neither settle the word nor send it again.
    EXPECT_TRUE(Game().BlockTile());
    Receive({.type = "FETCH_DATA", .gameRunDto = RunAt(0)});
    Receive({.type = "MOVE_CONFIRM", .gameRunDto = RunAt(1)});
    EXPECT_THAT(wire.SentMessages("MOVE_CONFIRM"), SizeIs(1));
}

TEST_F(MatchController, ACommandWhileAnotherIsOpenIsRefusedOnScreenAndATimeOutWaitsForIt) {
    StartMatchWithCoinsToSpend();
    // Answers that let the selections that a hint spells out go, and with them what waits behind.
    const auto commandsSent = [this] {
        // Each empty answer lets the next waiting message go, and four are enough for what can
        // wait here. Reading the list thus also moves the queue on.
        for (int answer = 0; answer < 4; ++answer)
            Receive({});
        QStringList sent = SentSinceIntercept();
        // Each letter of the hint reports progress, and those messages do not matter here.
        sent.removeAll("MOVE_PROGRESS");
        return sent;
    };
    Player::Tap(Hud().board->hintBtn);
    // A second command is refused at once with a message; it does not wait behind the hint.
    Game().DefenceCastle();
    Advance(0.2);
    EXPECT_TRUE(Player::SeesKey("MESSAGE_GAME_WAIT_FOR_ANSWER"));
    // The time runs out while the hint is on its way, and the hint gives the turn new time.
    Hud().SetPassedTime(1000);
    // Long enough for the time-out to be sent if the open command did not hold it back.
    Advance(2);
    const GameRunDto hinted = Hinted();
    Receive({.type = "GET_HINT", .gameRunDto = hinted});
    SpellOut(hinted);
    EXPECT_FALSE(Game().BlockTile());
    // The waiting time-out has been dropped, because the hint gave the turn new time.
    EXPECT_THAT(commandsSent(), ElementsAre("GET_HINT"));

    // A wrong word gives none, so the time-out that waited for its verdict goes then.
    Game().MoveConfirm(Hud().SelectedList());
    Hud().SetPassedTime(1000);
    Advance(2);
    EXPECT_THAT(commandsSent(), ElementsAre("GET_HINT", "MOVE_CONFIRM"));
    GameRunDto refused = hinted;
    // A filled-in word here marks the move as refused, and the turn goes on with the time it had.
    refused.incorrect_word = "ببب";
    Receive({.type = "MOVE_CONFIRM", .gameRunDto = refused});
    Advance(1.5);
    EXPECT_THAT(commandsSent(), ElementsAre("GET_HINT", "MOVE_CONFIRM", "TIME_OUT"));
}

TEST_F(MatchController, APowerUpHeldBackByAnOpenCommandOrACatchUpIsToldWhyAndCostsNothing) {
    StartMatchWithCoinsToSpend();
    const int coins = Game().CurrentCoin;
    const Button* hint = Hud().board->hintBtn;
    const Button* reset = Hud().timerClass->extraTimeBtn;
    const auto refusedWith = [](const Button* button, const QString& message) {
        // Waits until an earlier message has gone. The button must still take a tap then, so the
        // refusal before it started no cool-down.
        Advance(3);
        EXPECT_TRUE(Player::CanTap(button)) << message.toStdString();
        Player::Tap(button);
        Advance(0.2);
        EXPECT_TRUE(Player::SeesKey(message)) << message.toStdString();
    };

    TapCells(Backstage().WeakWord(MyId()));
    // Answers that let the selections go, and the word behind them.
    for (int answer = 0; answer < 4; ++answer)
        Receive({});
    Player::Tap(Hud().answerClass->mSendBtn);
    ASSERT_THAT(wire.SentMessages("MOVE_CONFIRM"), SizeIs(1));
    refusedWith(hint, "MESSAGE_GAME_WAIT_FOR_ANSWER");
    refusedWith(reset, "MESSAGE_GAME_WAIT_FOR_ANSWER");
    GameRunDto refused = RunAt(0);
    refused.incorrect_word = "ببب";
    Receive({.type = "MOVE_CONFIRM", .gameRunDto = refused});

    // A bad frame without any open command starts a catch-up too, and then the reason shown is the
    // line.
    platform.webSockets.lines.back()->Deliver(FrameOf("{").left(20));
    Advance(0.1);
    ASSERT_TRUE(Game().IsCatchingUp());
    refusedWith(hint, "MESSAGE_GAME_LINE_DOWN");
    refusedWith(reset, "MESSAGE_GAME_LINE_DOWN");
    EXPECT_THAT(wire.SentMessages("GET_HINT"), SizeIs(0));
    EXPECT_THAT(wire.SentMessages("RESET_TIME"), SizeIs(0));
    // Nothing was sent, so nothing may have been charged either.
    EXPECT_EQ(Game().CurrentCoin, coins);

    // The refused taps left no cool-down behind.
    Receive({.type = "FETCH_DATA", .gameRunDto = refused});
    ASSERT_FALSE(Game().IsCatchingUp());
    // Works at the first tap after the catch-up has ended.
    Player::Tap(reset);
    EXPECT_THAT(wire.SentMessages("RESET_TIME"), SizeIs(1));
}

TEST_F(MatchController, ASnapshotWithABoardOfAnotherSizeLeavesTheWordAlone) {
    LaunchToMenu();
    StartMatch();
    const Cells word = Backstage().WeakWord(MyId());
    TapCells(word);
    Intercept();
    for (const std::size_t size : {36, 38}) {
        // Keeps the current move index, so that the size of the board is the only reason to leave
        // the snapshot aside.
        GameRunDto run = RunAt(Game().CurrentGameRunDto.move_index);
        run.clientState.resize(size, "0");
        Receive({.type = "FETCH_DATA", .gameRunDto = run});
        EXPECT_EQ(Hud().SelectedList(), word) << size;
    }
}

TEST_F(MatchController, TurnTimeIsThatOfTheFirstBoundAboveTheMove) {
    // Set before the launch, so that the app loads it. Each pair is a bound and the seconds below
    // it: move 9 is under 10 and gets 40, move 10 falls to the next bound and gets 30, and 35 is
    // past all of them and keeps the last, 20.
    server.CurrentEconomy().normal.moveTimes = {{10, 40}, {20, 30}, {30, 20}};
    LaunchToMenu();
    StartMatch();
    Intercept();
    for (const auto& [move, seconds] : {std::pair{9, 40}, {10, 30}, {35, 20}}) {
        Receive({.type = "START_TIMER", .gameRunDto = RunAt(move)});
        EXPECT_NEAR(Hud().RemainTime(), seconds, 0.5) << move;
    }
}

TEST_F(MatchController, SendsOneMessagePerAnswerAndLetsOnlyOnePollWait) {
    LaunchToMenu();
    StartMatchAs(Side::Blue);
    Intercept();
    // As blue the player waits for the rival and polls. Six seconds would give several polls, but
    // with no answer only the first goes out.
    Advance(6);
    Game().SendEmoji("EMOJI_1");
    // The code decides the type: one that begins with CHAT goes out as SEND_CHAT, as the last list
    // shows.
    Game().SendEmoji("CHAT_1");
    EXPECT_THAT(SentSinceIntercept(), ElementsAre("FETCH_DATA"));

    for (int answer = 0; answer < 3; ++answer)
        Receive({});
    // Three answers release one waiting poll, then the emoji and the chat line in the order in
    // which they were sent.
    EXPECT_THAT(SentSinceIntercept(), ElementsAre("FETCH_DATA", "FETCH_DATA", "SEND_EMOJI", "SEND_CHAT"));
}

TEST_F(MatchController, ARefusalThatCarriesTheEndStillEndsTheMatch) {
    LaunchToMenu();
    StartMatch();
    Intercept();
    GameRunDto ended = RunAt(0);
    ended.end_timestamp = 1;
    // The error code alone must not make the controller throw away the run that comes with it.
    Receive({.type = "MOVE_CONFIRM", .gameRunDto = ended, .errorCode = Tessaron::ErrorReason::NotApplicable});
    AwaitResult();
}

TEST_F(MatchController, MarksARivalWhoseTurnDoesNotStart) {
    LaunchToMenu();
    DevServer::ScriptedPlayer rival = StartMatchAs(Side::Blue);
    const Node* mark = Hud().mPlayer2->mConnectionPoor;
    Advance(10);
    // Ten seconds without a sign from the rival are still fine; by sixteen the mark shows, and the
    // start of the turn removes it.
    EXPECT_FALSE(mark->ActiveSelf());
    Advance(6);
    EXPECT_TRUE(mark->ActiveSelf());
    rival.StartTurn();
    Advance(0.2);
    EXPECT_FALSE(mark->ActiveSelf());
}

TEST_F(MatchController, CallsTheMatchOffWhenTheSocketNeverOpens) {
    LaunchToMenu();
    // Cut before the search, so that the match is found but its socket never opens.
    wire.CutSocket();
    StartSearch();
    AwaitThat(
        "the result page", [] { return Result().IsShowing(); }, 60);
    EXPECT_EQ(Result().mTitleTxt->GetText(), "بازی برگزار نشد!");
    // It was the player's own line, not the rival.
    EXPECT_EQ(Result().mResult->descriptionTxt->GetText(), Localize("ERROR_COMMON_CONNECTION"));
    const auto attempts = platform.webSockets.lines.size();
    // Both bounds matter: the socket has to keep trying, but not without pauses.
    EXPECT_THAT(attempts, testing::AllOf(testing::Gt(10U), testing::Lt(35U)));
    Advance(5);
    // Once the match is called off, no further attempt may follow.
    EXPECT_THAT(platform.webSockets.lines, SizeIs(attempts));
}

TEST_F(MatchController, CallsTheMatchOffWhenTheLineGoesForGoodBeforeTheFirstTurn) {
    LaunchToMenu();
    Backstage().AddPlayer().Queue(false);
    StartSearch();
    // At this point the match is found and the socket is in use, but no turn has begun.
    AwaitThat("the socket", [] { return Game().mGameMode == Tessaron::GameMode::Socket; });
    wire.CutSocket();
    AwaitThat(
        "the result page", [] { return Result().IsShowing(); }, 60);
    EXPECT_EQ(Result().mTitleTxt->GetText(), "بازی برگزار نشد!");
    LeaveResult();
}

TEST_F(MatchController, ABriefDropLateInTheWaitLeavesAMatchThatTheServerRuns) {
    LaunchToMenu();
    DevServer::ScriptedPlayer rival = Backstage().AddPlayer();
    rival.Queue(false);
    StartSearch();
    AwaitThat("the socket", [] { return Game().mGameMode == Tessaron::GameMode::Socket; });
    Advance(24);
    wire.CutSocket();
    // Said while the player's line is down, so the player has to learn after the return that the
    // match has begun.
    rival.Say(DevServer::MessageType::Ready);
    // Past thirty seconds of waiting, but the line was up a moment ago.
    Advance(8);
    wire.RestoreSocket();
    AwaitMatch();
    EXPECT_FALSE(Result().IsShowing());
}

TEST_F(MatchController, PollsAgainOnceTheCheckHasBroughtTheLineBack) {
    LaunchToMenu();
    StartMatchAs(Side::Blue);
    wire.CutSocket();
    // Long enough for the socket's own attempt to fail, so that the controller's check reconnects.
    Advance(4);
    wire.RestoreSocket();
    AwaitThat("the line", [] { return ServerComunnicator::Instance()->IsOpen(); });
    Advance(3);
    const std::size_t polls = wire.SentMessages("FETCH_DATA").size();
    Advance(5);
    // A lower bound and not the exact pace: three polls in five seconds show that polling has
    // resumed.
    EXPECT_GE(wire.SentMessages("FETCH_DATA").size(), polls + 3);
}

TEST_F(MatchController, NothingThatWaitedGoesIntoTheNextMatch) {
    LaunchToMenu();
    StartMatch();
    Intercept();
    // The server is silent, so these wait in the queue, and they belong to this match alone.
    for (const char* code : {"EMOJI_1", "EMOJI_2", "CHAT_1"})
        Game().SendEmoji(code);
    wire.CutSocket();
    Advance(8);
    // Giving up on a lost line leads to the menu at once.
    Player::Tap(Hud().giveUpBtn);
    Player::TapKey("TITLE_GAME_GIVE_UP");
    AwaitThat("the menu", [] { return !Hud().IsShowing(); });

    wire.RestoreSocket();
    const auto sentBefore = std::ssize(wire.SentMessages());
    StartMatch();
    // The list is copied in the loop's first part, which keeps it alive for as long as the span
    // looks into it.
    for (const auto sent = wire.SentMessages(); const Json& message : std::span(sent).subspan(sentBefore)) {
        // Only the exit that the player owes the old match may still go to it.
        if (message["type"].ToText() != "FAST_EXIT")
            EXPECT_EQ(message["moveDto"]["gameId"].ToInt(), ServerMatch().id) << message["type"].ToText().toStdString();
    }
}

TEST_F(MatchController, AMatchGivenUpOfflineLeavesTheBackKeyAloneAndEndsWhenTheNextIsPrepared) {
    LaunchToMenu();
    StartMatch();
    // Remembered now, since the current run will be that of another match when the exit is
    // checked.
    const int left = Game().CurrentGameRunDto.id;
    GiveUpOffline();
    // The menu's own question, whether to quit, and not the match's.
    Player::PressBack();
    EXPECT_FALSE(Game().ExitGamePopup.IsShowing());
    Player::TapKey("TITLE_COMMON_CONTINUE");

    // A slow line is back, and the owed exit waits behind the refresh as the next match is prepared.
    wire.SlowSocket(0, 10);
    wire.RestoreSocket();
    AwaitThat("the line", [] { return ServerComunnicator::Instance()->IsOpen(); });
    // Back to full speed once the line is open, so that the slowness affects only the messages on
    // their way then.
    wire.SlowSocket(0, 0);
    // Preparing the next match has to end the old one first and send its exit, which must name the
    // old match.
    Game().SetGameData({}, Tessaron::GameType::Normal);
    EXPECT_FALSE(Game().IsIn<Tessaron::Manager::AbstractRunningGameState>());
    const auto exits = wire.SentMessages("FAST_EXIT");
    ASSERT_THAT(exits, SizeIs(1));
    EXPECT_EQ(exits.front()["moveDto"]["gameId"].ToInt(), left);

    StartMatch();
    // Still the same single exit: it is not sent again when the next match starts.
    EXPECT_THAT(wire.SentMessages("FAST_EXIT"), SizeIs(1));
}

TEST_F(MatchController, AMatchGivenUpOfflineEndsWhenAFriendlyMatchIsAwaitedInVain) {
    LaunchToMenu();
    const DevServer::Account& friendOfMine = AddPlayer();
    // Called off by the player, or by the clock when the friend says no.
    for (const bool byTheClock : {false, true}) {
        SCOPED_TRACE(byTheClock);
        StartMatch();
        GiveUpOffline();

        Hub().FriendlyMatchMakingPopUp->SetFriend(friendOfMine.name, 0, 0, "", TextOf(friendOfMine.id));
        if (byTheClock)
            Advance(90);
        else
            Hub().FriendlyMatchMakingPopUp->CancelMatch();
        AwaitThat("the menu", [] { return !Hub().FriendlyMatchMakingPopUp.IsShowing(); });
        EXPECT_FALSE(Game().IsIn<Tessaron::Manager::AbstractRunningGameState>());

        // Requests and lines are counted from here. With the line back, an old match that was
        // still alive would test the connection or open a socket within the six seconds.
        wire.ClearRequests();
        const auto attempts = platform.webSockets.lines.size();
        wire.RestoreSocket();
        Advance(6);
        EXPECT_EQ(wire.Count(server.ClientRoots().connectionTest), 0);
        EXPECT_EQ(platform.webSockets.lines.size(), attempts);
    }
}

TEST_F(MatchController, AMatchThatEndsOutOfSightEndsAsItselfWhenTheNextIsPreparedMeanwhile) {
    LaunchToMenu();
    StartMatch();
    GiveUpOffline();
    wire.RestoreSocket();
    AwaitThat("the server's verdict", [] { return Game().IsIn<Tessaron::Manager::FinishedGame>(); });
    const GameRunDto lost = Game().CurrentGameRunDto;
    // Forgets the sounds so far, so that only those of the ending are counted.
    platform.audio.played.clear();

    // The next match, as a friendly one on a run in which the player has won.
    GameRunDto next = lost;
    // The next run differs in id, moves, winner and type. If the old match ended with any of its
    // values, the sound, the name of the event or the number of turns would tell.
    next.id = lost.id + 1;
    next.move_index = lost.move_index + 7;
    for (auto& player : next.players)
        player.won = player.userId == MyId();
    Game().SetGameData(next, Tessaron::GameType::Friendly);
    // Lets the ending that is already under way run to its end after the change of data.
    Advance(8);

    EXPECT_EQ(platform.audio.TimesHeard("WinMatch"), 0);
    EXPECT_EQ(platform.audio.TimesHeard("LoseMatch"), 1);
    EXPECT_THAT(platform.analytics.Named("Friendly_Game_Finish"), SizeIs(0));
    const auto finished = platform.analytics.Named("PVP_Game_Finish");
    ASSERT_THAT(finished, SizeIs(1));
    // The turns are those of the lost match and not the seven more of the next one.
    EXPECT_EQ(finished.front().At("Total_Turns"), TextOf(lost.move_index));
}

TEST_F(MatchController, PlaysWithoutTheValuesThatOnlyTuneAMatch) {
    // A lone brace cannot be read as JSON. These two settings may be missing without stopping the
    // match.
    for (const char* code : {"PROPERTY_KUDOS_CONFIG", "PROPERTY_FAST_AI_OPPONENT_CONFIG"})
        server.SetConfiguration(code, "{");
    LaunchToMenu();
    StartMatchAs(Side::Red);
    ASSERT_TRUE(AwaitMyTurn());
    PlayWord(Backstage().WeakWord(MyId()));
    EXPECT_EQ(ServerMatch().moveIndex, 1);
}

TEST_F(MatchController, AnAnswerCostsOnePriceWhateverCountItNames) {
    LaunchToMenu();
    StartMatch();
    Intercept();
    const int coins = Game().CurrentCoin = 10000;
    GameRunDto run = RunAt(0);
    // The count is far beyond the list of prices, so the last price applies. The second, equal
    // answer must cost nothing.
    for (auto& player : run.players)
        player.resetTimeCount = std::numeric_limits<int>::max();
    Receive({.type = "RESET_TIME", .gameRunDto = run});
    Receive({.type = "RESET_TIME", .gameRunDto = run});
    EXPECT_EQ(Game().CurrentCoin, coins - Game().GameConfigData.resetTimePrices.back());
}

TEST_F(MatchController, AReconnectKeepsTheKeyThatALaterRunLeavesOut) {
    LaunchToMenu();
    StartMatch();
    Intercept();
    GameRunDto keyless = RunAt(0);
    // Only the local copy loses its key; the server goes on encrypting with it after the
    // reconnect.
    keyless.encryption_key.clear();
    Receive({.type = "FETCH_DATA", .gameRunDto = keyless});
    wire.CutSocket();
    Advance(4);
    wire.RestoreSocket();
    ASSERT_TRUE(AwaitMyTurn());
    PlayWord(Backstage().WeakWord(MyId()));
    // The server has booked the move, so the messages could be read and written with the key that
    // was kept.
    EXPECT_EQ(ServerMatch().moveIndex, 1);
}

TEST_F(MatchController, OnlyASnapshotThatShowsItsEffectSettlesACommand) {
    StartMatchWithCoinsToSpend();
    // Such a snapshot answers the rival's poll and not the player's command, so only its content
    // can settle the command.
    const auto rivalPolls = [](const GameRunDto& run) {
        Receive({.type = "FETCH_DATA", .gameRunDto = run, .senderUserId = Game().rivalUserId});
    };
    const auto runWith = [](const QString& refused, int resets) {
        // The move index is the same each time, so that only the refused word and the number of
        // resets tell the runs apart.
        GameRunDto run = RunAt(2);
        run.incorrect_word = refused;
        for (auto& player : run.players)
            player.resetTimeCount = resets;
        return run;
    };
    // The second turn, with a word refused before.
    Receive({.type = "MOVE_CONFIRM", .gameRunDto = runWith("ببب", 0)});

    TapCells(Backstage().WeakWord(MyId()));
    Player::Tap(Hud().answerClass->mSendBtn);
    // The word refused earlier is still in the run and is no verdict on the new one. Only a
    // different word is.
    rivalPolls(runWith("ببب", 0));
    EXPECT_TRUE(Game().BlockTile());
    rivalPolls(runWith("ددد", 0));
    EXPECT_FALSE(Game().BlockTile());

    for (const int resets : {1, 2}) {
        Game().ResetTimer();
        // Carries the count from before the command, 0 in the first round and 1 in the second, and
        // must not settle it. Only the count after it does.
        rivalPolls(runWith("ددد", resets - 1));
        EXPECT_TRUE(Game().BlockTile()) << resets;
        rivalPolls(runWith("ددد", resets));
        EXPECT_FALSE(Game().BlockTile()) << resets;
    }
}

TEST_F(MatchController, LeavingTheTurnStopsAHintThatIsStillBeingSpelt) {
    StartMatchWithCoinsToSpend();
    Player::Tap(Hud().board->hintBtn);
    const GameRunDto hinted = Hinted();
    // With fewer letters the word could already be finished when the turn is taken away.
    ASSERT_GE(hinted.hint.size(), 3U);
    Receive({.type = "GET_HINT", .gameRunDto = hinted});
    EXPECT_THAT(Hud().SelectedList(), SizeIs(1));

    GameRunDto rivalsTurn = RunAt(1);
    rivalsTurn.hint.clear();
    for (auto& player : rivalsTurn.players)
        player.turn = player.userId != MyId();
    Receive({.type = "MOVE_CONFIRM", .gameRunDto = rivalsTurn});
    // Enough time for further letters to appear if the spelling had not been stopped.
    Advance(2);
    EXPECT_THAT(Hud().SelectedList(), testing::IsEmpty());
    // The board is checked apart from the answer, as a letter could stay lit after the word is
    // cleared.
    EXPECT_THAT(Game().BoardController()->GetSelectedTiles(), testing::IsEmpty());
}

TEST_F(MatchController, APowerUpWithoutPricesIsOffAndTheMatchPlays) {
    auto& settings = server.CurrentEconomy().normal;
    // Emptied before the launch, so that the app loads a match without any prices.
    settings.hintPrices = settings.resetTimePrices = settings.shieldPrices = {};
    LaunchToMenu();
    StartMatch();
    ASSERT_TRUE(AwaitMyTurn());
    for (const Node* button : std::initializer_list<const Node*>{Hud().board->hintBtn, Hud().board->shieldBtn,
                                                                 Hud().timerClass->extraTimeBtn})
        EXPECT_FALSE(Player::CanSee(button)) << button->objectName().toStdString();
    // The buttons are gone, but a turn must still work to its end.
    PlayWord(Backstage().WeakWord(MyId()));
    EXPECT_EQ(ServerMatch().moveIndex, 1);
}

TEST_F(MatchController, TheSceneCanEndInTheMiddleOfACommand) {
    LaunchToMenu();
    StartMatch();
    Player::Tap(Hud().board->hintBtn);
    // Stops while the hint is under way, so that the restart takes the scene down with a command
    // still open.
    Advance(0.4);
    wire.CutSocket();
    Advance(0.2);
    Restart();
    AwaitMenu();
    // Restored only after the menu is there, so reaching the menu must not depend on the socket.
    wire.RestoreSocket();
    StartMatch();
    EXPECT_TRUE(AwaitMyTurn());
}

} // namespace
