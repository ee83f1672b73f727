/*
 * Plays whole matches through the user interface against a scripted rival and compares the screen
 * with the server's state after each step that matters. ExpectAgreement is the central check:
 * board, turn, timer, coins and hint price must be the server's, and no page may block the player.
 * Around it the tests break the connection in different ways, by cutting it, slowing it or letting
 * it swallow frames, and demand that commands take effect once or are reported as not sent.
 * Several fixtures take parameters, so one body runs for both sides or for many line faults.
 * Changes to the economy come before the match they are meant for.
 */
#include "devserver/Server.h"
#include "foundation/text/Localize.h"
#include "foundation/text/TextOf.h"
#include "foundation/ui/UIManager.h"
#include "home/cosmetics/EmojiesRefrence.h"
#include "match/GameManager.h"
#include "match/board/BoardController.h"
#include "match/hud/HudPage.h"
#include "match/result/ResultPopUp.h"
#include "server/socket/ServerComunnicator.h"
#include "support/game/MatchGameTest.h"
#include "support/game/Player.h"
#include "support/platform/FakeWebSockets.h"

namespace {

using DevServer::MessageType;
using DevServer::ScriptedPlayer;
using DevServer::Side;
using Tessaron::Server::Socket::ServerComunnicator;
using testing::Each;
using testing::IsEmpty;
using testing::SizeIs;

class MatchJourney : public MatchGameTest {
protected:
    void LaunchWithShield() {
        SignIn();
        // Exactly the experience at which the shield's level begins, set before the launch so that
        // the app starts with the shield unlocked.
        Me().xp = Economy().xpLevels.at(Economy().normal.shieldUnlockLevel);
        LaunchToMenu();
    }

    DevServer::Economy& Economy() { return server.CurrentEconomy(); }

    /// Call it as the result page appears, with the account as it was before the end of the match.
    void ExpectBookedRewards(const DevServer::Account& before) {
        const auto* rewards = Result().mResult;
        EXPECT_EQ(rewards->mCoinCountTxt->GetText(), TextOf(Me().coins - before.coins));
        EXPECT_EQ(rewards->mCupCountTxt->GetText(), TextOf(Me().totalCups - before.totalCups));
        EXPECT_EQ(rewards->mXpTxt->GetText(), TextOf(Me().xp - before.xp));
        // The cup total still shows the old value at this moment and counts up afterwards. This is
        // why the helper has to be called as the page appears; a few seconds later this line would
        // fail.
        EXPECT_EQ(Result().mCurrency->mCupTxt->GetText(), TextOf(before.totalCups));
        // Gives the counters time to run from the old totals to the new ones.
        Advance(8);
        EXPECT_EQ(Result().mCurrency->mCoinTxt->GetText(), TextOf(Me().coins));
        EXPECT_EQ(Result().mCurrency->mCupTxt->GetText(), TextOf(Me().totalCups));
        EXPECT_EQ(Result().mRightPlayer->mLevelTxt->GetText(), TextOf(Economy().Level(Me().xp)));
    }

    /// The board, the turn, the timer and the coins on screen are the server's, and nothing is in the player's way.
    void ExpectAgreement() {
        const DevServer::MatchView match = ServerMatch();
        QStringList shown;
        // ServerIndexes lists the cells in the order of the server's board, so shown.size() is the
        // index of the entry being built.
        for (const int cell : Game().BoardController()->ServerIndexes) {
            const auto* tile = Game().BoardController()->TileOf(cell);
            // A base tile is not compared by its letter: the server's own entry is taken for it,
            // so it matches by construction. The other tiles contribute what they really show.
            shown << (tile->IsBase() ? match.board.at(shown.size()) : tile->Word());
        }
        EXPECT_EQ(shown, match.board);
        EXPECT_EQ(Game().BlockTile(), !match.ownTurn);
        EXPECT_EQ(Hud().mBlock->ActiveSelf(), !match.ownTurn);
        EXPECT_EQ(Game().CurrentCoin, Me().coins);
        // The price list is indexed by the hints already taken: after none the button must show
        // entry 0, after one entry 1.
        EXPECT_EQ(Game().HintPrice, Economy().normal.hintPrices.at(match.Own().hints));
        EXPECT_FALSE(Hub().BlockingTiles());
        EXPECT_FALSE(Hub().mLoadingPopUp->IsShowing());
        EXPECT_FALSE(Hud().IsShowingLoading());
        if (match.timerStartedAt) {
            // The timer's start is in milliseconds and the remaining time in seconds. A turn of 30
            // seconds whose timer started 12,000 ms ago must show about 30 - 12 = 18, and a
            // difference of up to 3 is accepted for delays on the line.
            const double spent = static_cast<double>(platform.clock.Now().toMSecsSinceEpoch() - *match.timerStartedAt);
            EXPECT_NEAR(Hud().RemainTime(), Economy().normal.TurnSeconds(match.moveIndex) - spent / 1000, 3);
        }
    }

    void RestoreAndExpectAgreement() {
        wire.RestoreSocket();
        // Five seconds cover the reconnect and the catch-up, after which no trace of the cut may
        // be left.
        Advance(5);
        ExpectAgreement();
    }

    /// One quiet word from each side, after which a shield is allowed.
    void ExchangeWords(ScriptedPlayer& rival) {
        PlayWord(Backstage().WeakWord(MyId()));
        rival.PlayWeakWord();
        // Two words have been played by now, so the move index is 2, and one more word brings it
        // to the 3 that several tests check. The assertion leaves only this helper when it fails.
        ASSERT_TRUE(AwaitMyTurn());
    }
};

struct Outcome {
    Side side;
    bool won;
};

class WholeMatch : public MatchJourney, public testing::WithParamInterface<Outcome> {};

TEST_P(WholeMatch, EndsWithTheRewardsThatTheServerBooked) {
    const auto [side, won] = GetParam();
    LaunchToMenu();
    // A copy and not a reference, since the server changes the account when the match ends and the
    // rewards are worked out as the difference.
    const DevServer::Account before = Me();
    ScriptedPlayer rival = StartMatchAs(side);
    ASSERT_EQ(ServerMatch().ownSide, side);
    ExpectAgreement();
    // Red's castle is cell 10 and Blue's is cell 40. Whichever side is played, the player's own
    // castle must lie at a smaller y than cell 25, so the board has to be turned for one of the
    // two.
    const auto* ownCastle = Game().BoardController()->TileOf(side == Side::Red ? 10 : 40);
    EXPECT_LT(ownCastle->WorldPosition().y(), Game().BoardController()->TileOf(25)->WorldPosition().y());

    won ? WinMatch(&rival) : LoseMatch(&rival);

    EXPECT_TRUE(Player::SeesKey(won ? "MESSAGE_GAME_WIN" : "MESSAGE_GAME_LOSE"));
    ExpectBookedRewards(before);
    LeaveResult();
    EXPECT_TRUE(Hub().mainMenuPage.IsShowing());
    // Leaving the result must also close the connection of the match; the newest line is the one
    // that was in use.
    EXPECT_FALSE(platform.webSockets.lines.back()->IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Sides, WholeMatch,
                         testing::Values(Outcome{Side::Red, true}, Outcome{Side::Red, false}, Outcome{Side::Blue, true},
                                         Outcome{Side::Blue, false}),
                         [](const auto& each) {
                             // Builds names such as "RedWins" and "BlueLoses". GoogleTest needs
                             // them to be unique and free of spaces.
                             return std::string(each.param.side == Side::Red ? "Red" : "Blue") +
                                    (each.param.won ? "Wins" : "Loses");
                         });

TEST_F(MatchJourney, GivingUpCostsTheExperienceAndLeavesNothingToTheNextMatch) {
    LaunchToMenu();
    const DevServer::Account before = Me();
    StartMatch();
    // Opening the give-up question and choosing to continue must leave the turn as it was, which
    // the word played next confirms.
    Player::PressBack();
    Player::TapKey("TITLE_COMMON_CONTINUE");
    ASSERT_TRUE(AwaitMyTurn());
    PlayWord(Backstage().WeakWord(MyId()));

    GiveUpMatch();
    EXPECT_EQ(Result().mResult->mXpTxt->GetText(), "0");
    ExpectBookedRewards(before);
    LeaveResult();

    // Marks where the second match's messages begin. From there on each must carry the new game's
    // id, so anything left over from the match that was given up would show.
    const auto sentBefore = std::ssize(wire.SentMessages());
    StartMatch();
    ExpectAgreement();
    // The messages are kept in a variable of the loop because a span owns nothing; taken from the
    // temporary directly, it would refer to a list already destroyed.
    for (const auto sent = wire.SentMessages(); const Json& message : std::span(sent).subspan(sentBefore))
        EXPECT_EQ(message["moveDto"]["gameId"].ToInt(), ServerMatch().id);
    WinMatch();
}

TEST_F(MatchJourney, AWrongWordKeepsTheTurnAndARivalWhoLeavesLoses) {
    LaunchToMenu();
    ScriptedPlayer rival = StartMatchAs(Side::Red);
    const Cells wrong = Backstage().WrongWord(MyId());
    PlayWord(wrong);
    Advance(0.5);
    EXPECT_TRUE(Player::Sees(Backstage().Spell(MyId(), wrong)));
    ExpectAgreement();
    Advance(3);

    // The exit question is deliberately open when the rival leaves. The end of the match has to
    // close it, or it would cover the result.
    Player::PressBack();
    rival.Say(MessageType::FastExit);
    Advance(0.5);
    EXPECT_TRUE(Player::SeesKey("MESSAGE_GAME_RIVAL_GIVE_UP"));
    AwaitResult();
    EXPECT_TRUE(Player::SeesKey("MESSAGE_GAME_WIN"));
    EXPECT_FALSE(Game().ExitGamePopup.IsShowing());
}

TEST_F(MatchJourney, BothSelectionsAreMirroredLetterByLetter) {
    LaunchToMenu();
    ScriptedPlayer rival = StartMatchAs(Side::Blue);
    const Cells theirs = Backstage().WeakWord(rival.Id());
    // One letter, the whole word, then only its second letter, then nothing: the mirrored word has
    // to grow, shrink to a different letter and clear, which a version that only appended letters
    // would not manage.
    for (const Cells& selection : {Cells{theirs[0]}, theirs, Cells{theirs[1]}, Cells{}}) {
        rival.Select(selection);
        Advance(0.2);
        EXPECT_EQ(Hud().answerClass->Answer(), Backstage().Spell(MyId(), selection));
    }
    // Mirroring must not echo: the rival's letters may not go out again as progress of the player.
    EXPECT_THAT(wire.SentMessages("MOVE_PROGRESS"), IsEmpty());

    rival.Play(theirs);
    ASSERT_TRUE(AwaitMyTurn());
    const Cells mine = Backstage().BestWord(MyId());
    TapCells(mine);
    Advance(1);
    // One message goes out per tapped letter, and the last one carries the complete selection in
    // the order it was tapped.
    ASSERT_THAT(wire.SentMessages("MOVE_PROGRESS"), SizeIs(mine.size()));
    EXPECT_EQ(FromJson<Cells>(wire.SentMessages("MOVE_PROGRESS").back()["moveDto"]["indices"]), mine);
}

TEST_F(MatchJourney, OnlyTheRivalsChatArrivesAndOnlyWhileItIsNotMuted) {
    LaunchToMenu();
    ScriptedPlayer rival = StartMatchAs(Side::Red);
    auto* catalogue = EmojiesRefrence::Instance();
    const QString phrase = "CHAT_1";
    // The player's own phrase must not appear as if the rival had said it, and an emoji unknown to
    // the catalogue must not disturb what follows.
    Game().SendEmoji(phrase);
    rival.Say(MessageType::SendEmoji, "EMOJI_UNKNOWN");
    Advance(0.5);
    EXPECT_FALSE(Player::Sees(catalogue->GetChatByName(phrase)));

    rival.Say(MessageType::SendChat, phrase);
    Advance(0.5);
    EXPECT_TRUE(Player::Sees(catalogue->GetChatByName(phrase)));

    // Switches the rival's chat off. The same phrase is then sent again, and the count of received
    // chats staying at 1 shows it was ignored.
    catalogue->SetChatState();
    rival.Say(MessageType::SendChat, phrase);
    Advance(0.5);
    EXPECT_THAT(platform.analytics.Named("Recieve_CHAT"), SizeIs(1));
}

TEST_F(MatchJourney, AWordIsPraisedUnlessItWasHintedAndTheResultPageListsThemAll) {
    // Praise is configured from level 0 up, so a word that is not praised here owes that to the
    // hint and not to a low score.
    server.SetConfiguration("PROPERTY_KUDOS_CONFIG",
                            R"({"enable": true, "kudosLevels": [{"name": "expansion", "levels": {"0": "Good"}}]})");
    LaunchToMenu();
    ScriptedPlayer rival = StartMatchAs(Side::Blue);
    rival.PlayWeakWord();
    ASSERT_TRUE(AwaitMyTurn());
    Player::Tap(Hud().board->hintBtn);
    ASSERT_TRUE(AwaitMyTurn());
    // An empty list adds no cells and sends what is already selected, which after a hint is the
    // hinted word.
    PlayWord({});
    EXPECT_FALSE(Hub().CoolWordPopUp.IsShowing());

    rival.PlayWeakWord();
    ASSERT_TRUE(AwaitMyTurn());
    PlayWord(Backstage().BestWord(MyId()));
    EXPECT_TRUE(Hub().CoolWordPopUp.IsShowing());

    rival.Say(MessageType::FastExit);
    AwaitResult();
    Player::Tap(Result().mHistroyBtn);
    Advance(1);
    EXPECT_THAT(Player::SeenTexts(Hub().HistoryPopUp.base), testing::IsSupersetOf(ServerMatch().words));
}

TEST_F(MatchJourney, AServerThatSendsTheBoardInTheEnvelopeIsMatchedAndItsWordsListed) {
    Backstage().SetBoardShape(DevServer::BoardShape::Envelope);
    LaunchToMenu();
    // The first two requests are answered with an error in place of a board. The client has to ask
    // again until the third brings one, hence the count of 3.
    wire.Times(2, "/fetch_board").Reply(200, R"({"errorCode": 104, "message": "", "count": 0, "results": null})");
    ScriptedPlayer rival = StartMatchAs(Side::Blue);
    EXPECT_EQ(wire.Count("/fetch_board"), 3);
    rival.PlayWeakWord();
    ASSERT_TRUE(AwaitMyTurn());
    PlayWord(Backstage().WeakWord(MyId()));

    rival.Say(MessageType::FastExit);
    AwaitResult();
    Player::Tap(Result().mHistroyBtn);
    Advance(1);
    // Both words must have been recorded before the lists are compared; with an empty set the
    // superset check would hold for any page.
    ASSERT_THAT(ServerMatch().words, SizeIs(2));
    EXPECT_THAT(Player::SeenTexts(Hub().HistoryPopUp.base), testing::IsSupersetOf(ServerMatch().words));
}

TEST_F(MatchJourney, PowerUpsWorkAndCostWhatTheServerCharges) {
    LaunchWithShield();
    const int coins = Me().coins;
    const DevServer::MatchSettings prices = Economy().normal;
    ScriptedPlayer rival = StartMatchAs(Side::Red);
    // No words have been exchanged yet, so the shield is refused and must not be charged: the sum
    // at the end contains one shield only.
    Player::Tap(Hud().board->shieldBtn);
    Advance(0.5);
    EXPECT_TRUE(Player::SeesKey("MESSAGE_GAME_INVALID_REQUEST"));
    ExchangeWords(rival);

    // Lets the turn run down for 20 seconds, so that the nearly full time seen after the purchase
    // can only come from the reset. Two words were played, so the turn's length is that of move
    // index 2.
    Advance(20);
    Player::Tap(Hud().timerClass->extraTimeBtn);
    Advance(0.5);
    EXPECT_GT(Hud().RemainTime(), prices.TurnSeconds(2) - 1);

    Player::Tap(Hud().board->shieldBtn);
    ASSERT_TRUE(AwaitMyTurn());
    EXPECT_TRUE(Game().BoardController()->ShieldAbilityAvailable());
    EXPECT_TRUE(Hud().board->shieldPricePanel->ActiveSelf());
    ExpectAgreement();

    // A human rival polls all the while, and the second hint of a turn is the first one again.
    for (int time = 0; time < 2; ++time) {
        Player::Tap(Hud().board->hintBtn);
        for (int second = 0; second < 11; ++second) {
            Advance(1);
            rival.Say(MessageType::FetchData);
        }
        EXPECT_EQ(Hud().SelectedList(), ServerMatch().hint);
    }
    EXPECT_THAT(wire.SentMessages("GET_HINT"), SizeIs(1));
    // Three purchases, each at the first entry of its price list. The repeated hint adds nothing,
    // in line with the single GET_HINT message.
    EXPECT_EQ(Me().coins, coins - prices.resetTimePrices[0] - prices.shieldPrices[0] - prices.hintPrices[0]);
    ExpectAgreement();
    PlayWord({});
    EXPECT_EQ(ServerMatch().moveIndex, 3);
}

TEST_F(MatchJourney, TheShieldStopsAtItsLimitBeforeLookingAtTheBoard) {
    // The number of prices is also the number of shields allowed, so a list of one entry makes the
    // second shield exceed the limit.
    Economy().normal.shieldPrices.resize(1);
    LaunchWithShield();
    ScriptedPlayer rival = StartMatchAs(Side::Red);
    ExchangeWords(rival);
    Player::Tap(Hud().board->shieldBtn);
    ASSERT_TRUE(AwaitMyTurn());

    // One short message shows at a time, and the rival's word had one.
    Advance(3);
    Player::Tap(Hud().board->shieldBtn);
    Advance(0.5);
    EXPECT_TRUE(Player::Sees(Localize("ERROR_GAME_SHIELD_LIMIT_EXCEEDED", {{"Count", "1"}})));
    // Still one message: the second tap is turned down by the app itself and never reaches the
    // server.
    EXPECT_THAT(wire.SentMessages("SHIELD"), SizeIs(1));
    ExpectAgreement();
    PlayWord(Backstage().WeakWord(MyId()));
}

TEST_F(MatchJourney, APurchaseThatTheServerRefusesLeavesTheTurnPlayable) {
    LaunchWithShield();
    ScriptedPlayer rival = StartMatchAs(Side::Red);
    ExchangeWords(rival);
    // Empties the account on the server only and keeps the old amount for comparison. The app
    // still believes it can pay, so it sends the purchase and has to cope with the refusal.
    const int coins = std::exchange(Me().coins, 0);
    Me().claims.triedShield = true;

    for (const Button* powerUp : {Hud().board->shieldBtn, Hud().board->hintBtn, Hud().timerClass->extraTimeBtn}) {
        // Lets the previous message disappear first; the three refusals use the same text, and an
        // old one would satisfy the check for the next.
        Advance(4);
        Player::Tap(powerUp);
        Advance(0.5);
        EXPECT_TRUE(Player::SeesKey("ERROR_COMMON_INSUFFICIENT_COIN"));
        ASSERT_TRUE(AdvanceUntil([] { return !Game().BlockTile(); }, 2));
    }
    // A refused purchase must not have been deducted on screen in advance.
    EXPECT_EQ(Game().CurrentCoin, coins);
    PlayWord(Backstage().WeakWord(MyId()));
}

TEST_F(MatchJourney, EachSideReportsATimerThatRanOutAndTheThirdTimeOutLoses) {
    // The pairs give a move number up to which a time holds, and the time in seconds: six for the
    // opening moves and four later. By the time the turn returns to the player, two moves have
    // passed and the timer must start near 4.
    Economy().normal.moveTimes = {{1, 6}, {3, 4}};
    LaunchToMenu();
    ScriptedPlayer rival = StartMatchAs(Side::Red);
    for (int round = 1; round <= 2; ++round) {
        AwaitThat(
            "the own time-out", [&] { return ServerMatch().Own().timeouts == round; }, 8);
        // The rival starts the turn but plays nothing, so it also runs out. The app reports its
        // own expiry with TIME_OUT and the rival's with CHECK_FOR_TIME_OUT, one of each per round.
        rival.StartTurn();
        ASSERT_TRUE(AwaitMyTurn());
        EXPECT_NEAR(Hud().RemainTime(), 4, 0.5);
        EXPECT_THAT(wire.SentMessages("TIME_OUT"), SizeIs(round));
        EXPECT_THAT(wire.SentMessages("CHECK_FOR_TIME_OUT"), SizeIs(round));
    }
    // Two rounds have cost the player two time-outs; the next own turn is left to run out as well,
    // and that third one ends the match.
    AwaitResult();
    EXPECT_EQ(ServerMatch().finishType, DevServer::FinishType::TimedOut);
    EXPECT_TRUE(Player::SeesKey("MESSAGE_GAME_LOSE"));
}

TEST_F(MatchJourney, CatchesUpAfterACutOnEitherTurn) {
    LaunchToMenu();
    ScriptedPlayer rival = StartMatchAs(Side::Red);
    // No pause, a short one and a long one. Each round cuts the line in three situations: with
    // letters selected on the own turn, while the rival's turn begins, and while the rival plays a
    // word.
    for (const double outage : {0.0, 1.0, 7.5}) {
        SCOPED_TRACE(outage);
        const Cells word = Backstage().WeakWord(MyId());
        TapCells(word);
        wire.CutSocket();
        Advance(outage);
        RestoreAndExpectAgreement();
        // The letters tapped before the cut must survive the reconnect, as the next line sends
        // them without tapping again.
        EXPECT_EQ(Hud().SelectedList(), word);
        PlayWord({});

        wire.CutSocket();
        rival.StartTurn();
        Advance(outage);
        RestoreAndExpectAgreement();

        wire.CutSocket();
        rival.PlayWeakWord();
        Advance(outage);
        RestoreAndExpectAgreement();
    }
}

// The two numbers are seconds handed to SlowSocket: the time to open a connection and the delay of
// a frame.
struct PoorLine {
    const char* name;
    double handshake;
    double frame;
};

class SlowLine : public MatchJourney, public testing::WithParamInterface<PoorLine> {};

TEST_P(SlowLine, AMatchCutMidTurnResumesAndAgreesWithTheServer) {
    wire.SlowSocket(GetParam().handshake, GetParam().frame);
    LaunchToMenu();
    ScriptedPlayer rival = StartMatchAs(Side::Red);
    ExchangeWords(rival);

    const Cells word = Backstage().WeakWord(MyId());
    TapCells(word);
    wire.CutSocket();
    Advance(2);
    wire.RestoreSocket();
    // Waits for the connection itself and not for a fixed time, because one of the lines needs 12
    // seconds for a handshake alone.
    AwaitThat(
        "the line", [] { return ServerComunnicator::Instance()->IsOpen(); }, 60);
    Advance(6);
    ExpectAgreement();
    EXPECT_EQ(Hud().SelectedList(), word);
    PlayWord({});
    EXPECT_EQ(ServerMatch().moveIndex, 3);
    Advance(3);
    ExpectAgreement();
}

INSTANTIATE_TEST_SUITE_P(Handshakes, SlowLine,
                         testing::Values(PoorLine{"Slow", 4, 0}, PoorLine{"VerySlow", 12, 0},
                                         PoorLine{"LaggingFrames", 3.2, 0.8}),
                         [](const auto& each) { return std::string(each.param.name); });

/// Whether the line is cut before the server has the command, or before the client has the answer.
class CutCommand : public MatchJourney, public testing::WithParamInterface<bool> {
protected:
    // Taps a button and cuts the line at the first frame the server would receive, then restores
    // it and expects agreement. The parameter decides whether the server still gets to handle that
    // frame.
    void TapAndCut(const Button* button) {
        // Held by shared pointer, because the reconnect appends a new line and back() would then
        // name that one.
        const std::shared_ptr<FakeLine> line = platform.webSockets.lines.back();
        Advance(1);
        // The old handler is copied into the lambda before it is replaced. The cut comes before
        // serving, so when the command is handled its answer finds the line already closed.
        line->onReceived = [this, serve = line->onReceived](const QString& frame) {
            wire.CutSocket();
            if (GetParam())
                serve(frame);
        };
        Player::Tap(button);
        Advance(2);
        // Proves that the tap sent something: without a frame the handler would not have run and
        // the line would still be open.
        ASSERT_FALSE(line->IsOpen());
        RestoreAndExpectAgreement();
    }
};

TEST_P(CutCommand, IsSettledOnceTheLineIsBackAndNeverPaidTwice) {
    LaunchWithShield();
    ScriptedPlayer rival = StartMatchAs(Side::Red);
    ExchangeWords(rival);

    // Whether the server had it or not, each goes through once: a lost command is sent again.
    TapAndCut(Hud().board->shieldBtn);
    TapAndCut(Hud().timerClass->extraTimeBtn);
    TapAndCut(Hud().board->hintBtn);
    const DevServer::Seat seat = ServerMatch().Own();
    // One of each, whichever half was lost. A 0 would mean a command was dropped for good, and a 2
    // that it was paid twice when it was repeated.
    EXPECT_THAT((std::array{seat.shields, seat.timeResets, seat.hints}), Each(1));
    EXPECT_EQ(Hud().SelectedList(), ServerMatch().hint);

    // The hint left its word selected, so the send button plays it. It is the third word of the
    // match, after the two that were exchanged.
    TapAndCut(Hud().answerClass->mSendBtn);
    EXPECT_EQ(ServerMatch().moveIndex, 3);
    EXPECT_THAT(ServerMatch().words, SizeIs(3));
}

INSTANTIATE_TEST_SUITE_P(Lost, CutCommand, testing::Bool(),
                         [](const auto& each) { return each.param ? "Answer" : "Command"; });

/// What the line does while the player asks for something on their turn.
enum class Trouble { Blackout, Stall, DeadLine };
enum class Ask { Word, TimeReset, Hint, Shield, Chat };

// The name comes first because the test's name and its printed form are taken from it.
struct AskInTrouble {
    std::string name;
    Trouble trouble;
    Ask ask;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failure would print the raw bytes of the parameter.
void PrintTo(const AskInTrouble& each, std::ostream* out) {
    *out << each.name;
}

/// Long enough for a turn to outlast every trouble below.
constexpr int LongTurnSeconds = 150;
// Counted from the cut. StartTrouble uses up 2 of these seconds, so EndTrouble waits for the
// remaining 38.
constexpr double BlackoutSeconds = 40;
/// The handshake of the reconnect.
constexpr double StallSeconds = 30;
/// Until the line that died unnoticed is given up, as its pings would tell.
constexpr double DeadLineSeconds = 8;

class TroubledAsk : public MatchJourney, public testing::WithParamInterface<AskInTrouble> {
protected:
    // Begins the fault on the line in use and lets 2 seconds pass, so that the app has noticed a
    // cut or a drop before the player acts. A dead line gives it nothing to notice.
    void StartTrouble() {
        const std::shared_ptr<FakeLine> line = platform.webSockets.lines.back();
        switch (GetParam().trouble) {
        case Trouble::Blackout:
            wire.CutSocket();
            break;
        case Trouble::Stall:
            // The slowness is set before the drop, so that the reconnect it causes already meets
            // the 30-second handshake.
            wire.SlowSocket(StallSeconds, 0);
            line->Drop();
            break;
        case Trouble::DeadLine:
            // The line still counts as open but its frames now vanish, so the app keeps sending
            // into nothing until EndTrouble drops the line.
            line->onReceived = [](const QString&) {};
            break;
        }
        Advance(2);
    }

    /// The line is back and caught up; tells whether the screen said that a chat line was not sent.
    bool EndTrouble() {
        switch (GetParam().trouble) {
        case Trouble::Blackout:
            Advance(BlackoutSeconds - 2);
            wire.RestoreSocket();
            break;
        case Trouble::Stall:
            wire.SlowSocket(0, 0);
            break;
        case Trouble::DeadLine:
            // Six more seconds make up the eight after which the line is given up. Only this drop
            // tells the app that it has to reconnect.
            Advance(DeadLineSeconds - 2);
            platform.webSockets.lines.back()->Drop();
            break;
        }
        AwaitThat(
            "the line", [] { return ServerComunnicator::Instance()->IsOpen(); }, 2 * StallSeconds);
        // The player is told as the line reopens, and the message rises a frame later.
        Advance(0.2);
        // Read before the catch-up and returned at the end, because the message is short-lived and
        // would be gone after the waits that follow.
        const bool chatNotSent = Player::SeesKey("MESSAGE_GAME_CHAT_NOT_SENT");
        AwaitThat("the catch-up", [] { return !Game().IsCatchingUp(); });
        Advance(5);
        return chatNotSent;
    }

    /// The player's own chat lines that the server passed on.
    int ChatEchoes() {
        const auto echoes = wire.ReceivedMessages("SEND_CHAT");
        return static_cast<int>(
            std::ranges::count_if(echoes, [this](const Json& echo) { return echo["senderUserId"].ToInt() == MyId(); }));
    }
};

TEST_P(TroubledAsk, ReachesTheServerOnceOrIsToldAsNotSent) {
    const auto [name, trouble, ask] = GetParam();
    // Gives moves up to number 1000 the same 150 seconds. Even the 40 seconds of a blackout with
    // the waits around it stay inside one turn, which the check for zero time-outs confirms.
    Economy().normal.moveTimes = {{1000, LongTurnSeconds}};
    LaunchWithShield();
    ScriptedPlayer rival = StartMatchAs(Side::Red);
    ExchangeWords(rival);
    // One short message shows at a time, and the rival's word had one.
    Advance(3);
    const int coins = Me().coins;
    const int move = ServerMatch().moveIndex;
    const Cells word = Backstage().WeakWord(MyId());
    const QString spelt = Backstage().Spell(MyId(), word);
    // The letters are tapped while the line still works, so only the sending falls into the
    // trouble.
    if (ask == Ask::Word)
        TapCells(word);

    StartTrouble();
    switch (ask) {
    case Ask::Word:
        Player::Tap(Hud().answerClass->mSendBtn);
        break;
    case Ask::TimeReset:
        Player::Tap(Hud().timerClass->extraTimeBtn);
        break;
    case Ask::Hint:
        Player::Tap(Hud().board->hintBtn);
        break;
    case Ask::Shield:
        Player::Tap(Hud().board->shieldBtn);
        break;
    case Ask::Chat:
        Game().SendEmoji("CHAT_1");
        break;
    }
    Advance(0.5);
    // A purchase on a line known to be down is refused at once, naming the line; on a line that died unnoticed it
    // went out, and is settled once the line is back.
    const bool purchase = ask == Ask::TimeReset || ask == Ask::Hint || ask == Ask::Shield;
    // A hint during a stall is refused, as the app knows that the line is down. The same hint on a
    // dead line is not, and must then appear as bought once.
    const bool refused = purchase && trouble != Trouble::DeadLine;
    EXPECT_EQ(Player::SeesKey("MESSAGE_GAME_LINE_DOWN"), refused);
    EXPECT_FALSE(Player::SeesKey("MESSAGE_GAME_INVALID_REQUEST"));
    const bool chatNotSent = EndTrouble();

    const DevServer::MatchView match = ServerMatch();
    const DevServer::Seat& seat = match.Own();
    // Turns the refusal into the count expected on the server: 0 if refused, otherwise 1 for the
    // thing asked for and 0 for the other two.
    const int bought = refused ? 0 : 1;
    EXPECT_EQ(seat.timeResets, ask == Ask::TimeReset ? bought : 0);
    EXPECT_EQ(seat.hints, ask == Ask::Hint ? bought : 0);
    EXPECT_EQ(seat.shields, ask == Ask::Shield ? bought : 0);
    if (refused)
        EXPECT_EQ(Me().coins, coins);
    // Chat on a line that died unnoticed may never have left, and is not said twice either.
    const bool chatLost = ask == Ask::Chat && trouble == Trouble::DeadLine;
    // The notice and the echo exclude each other: a chat line is either reported as not sent or
    // passed on by the server once, never both.
    EXPECT_EQ(chatNotSent, chatLost);
    EXPECT_EQ(ChatEchoes(), ask == Ask::Chat && !chatLost ? 1 : 0);
    EXPECT_EQ(match.words.count(spelt), ask == Ask::Word ? 1 : 0);
    // Only a word moves the match on, and by a single step, so a word sent twice would show here
    // and in the word count.
    EXPECT_EQ(match.moveIndex, ask == Ask::Word ? move + 1 : move);
    EXPECT_EQ(seat.timeouts, 0);
    ExpectAgreement();
    // A hint leaves its word selected.
    if (ask != Ask::Word)
        PlayWord(ask == Ask::Hint && !refused ? Cells{} : Backstage().WeakWord(MyId()));
    // Whatever was asked for, the turn must end up with the rival, which proves that the match
    // could be played on afterwards.
    EXPECT_FALSE(ServerMatch().ownTurn);
}

// The lambda is called on the spot and combines 3 troubles with 5 requests into 15 cases. Joined
// names such as "StallHint" tell which pair failed.
INSTANTIATE_TEST_SUITE_P(Lines, TroubledAsk, testing::ValuesIn([] {
                             std::vector<AskInTrouble> cases;
                             const std::pair<const char*, Trouble> troubles[] = {{"Blackout", Trouble::Blackout},
                                                                                 {"Stall", Trouble::Stall},
                                                                                 {"DeadLine", Trouble::DeadLine}};
                             const std::pair<const char*, Ask> asks[] = {{"Word", Ask::Word},
                                                                         {"TimeReset", Ask::TimeReset},
                                                                         {"Hint", Ask::Hint},
                                                                         {"Shield", Ask::Shield},
                                                                         {"Chat", Ask::Chat}};
                             for (const auto& [troubleName, trouble] : troubles) {
                                 for (const auto& [askName, ask] : asks)
                                     cases.push_back({std::string(troubleName) + askName, trouble, ask});
                             }
                             return cases;
                         }()),
                         [](const auto& each) { return each.param.name; });

TEST_F(MatchJourney, AWordThatWaitsLongerThanItsTurnIsToldAsNotSent) {
    LaunchToMenu();
    StartMatchAs(Side::Red);
    const Cells word = Backstage().WeakWord(MyId());
    TapCells(word);
    wire.CutSocket();
    Advance(1);
    Player::Tap(Hud().answerClass->mSendBtn);
    // Past the turn and the server's grace, so that the server times the turn out.
    Advance(Economy().normal.TurnSeconds(0) + 10);
    ASSERT_EQ(ServerMatch().Own().timeouts, 1);
    wire.RestoreSocket();
    AwaitThat("the word's fate", [] { return Player::SeesKey("MESSAGE_GAME_TURN_PASSED_OFFLINE"); });
    // The word was tapped for a turn that the server has since closed. It must not be sent late
    // into the next one, so it is neither on the server's list nor still selected.
    EXPECT_THAT(ServerMatch().words, IsEmpty());
    Advance(5);
    ExpectAgreement();
    EXPECT_THAT(Hud().SelectedList(), IsEmpty());
}

TEST_F(MatchJourney, AMatchThatEndsDuringACutStillEndsOnScreen) {
    LaunchToMenu();
    ScriptedPlayer rival = StartMatchAs(Side::Red);
    wire.CutSocket();
    // The rival's exit ends the match while the line is cut, so the app has to learn of it by
    // catching up after the reconnect.
    rival.Say(MessageType::FastExit);
    Advance(4);
    wire.RestoreSocket();
    AwaitResult();
    EXPECT_TRUE(Player::SeesKey("MESSAGE_GAME_WIN"));
}

TEST_F(MatchJourney, GivingUpOfflineLeavesAtOnceAndTheServerHearsOfItOnceTheLineIsBack) {
    LaunchToMenu();
    // Whether the rival left first, unknown to the player, so that the server booked a win.
    for (const bool rivalLeft : {false, true}) {
        SCOPED_TRACE(rivalLeft);
        ScriptedPlayer rival = StartMatchAs(Side::Red);
        // Taken before anything is decided, since the server may book the result while the player
        // is still offline.
        const DevServer::Account before = Me();
        wire.CutSocket();
        if (rivalLeft)
            rival.Say(MessageType::FastExit);
        Advance(8);
        Player::Tap(Hud().giveUpBtn);
        Player::TapKey("TITLE_GAME_GIVE_UP");
        // Both conditions are needed, because the menu may already be showing while the match page
        // is still closing.
        AwaitThat("the menu", [] { return Hub().mainMenuPage.IsShowing() && !Hud().IsShowing(); });
        EXPECT_FALSE(Result().IsShowing());
        // The attempts to reach the server go on out of sight.
        for (int check = 0; check < 4; ++check) {
            Advance(2);
            EXPECT_FALSE(Hub().mLoadingPopUp->IsShowing());
        }
        // The player has left on screen, but the server has not heard of it. The match is finished
        // there only if the rival went first.
        EXPECT_EQ(ServerMatch().finishType, rivalLeft ? DevServer::FinishType::GaveUp : DevServer::FinishType::None);

        wire.RestoreSocket();
        AwaitResult();
        EXPECT_EQ(ServerMatch().finishType, DevServer::FinishType::GaveUp);
        // If the rival left first, the player's late give-up must not overturn the win; otherwise
        // it counts as a loss.
        EXPECT_EQ(ServerMatch().Own().won, rivalLeft);
        const char* verdict = rivalLeft ? "MESSAGE_GAME_WIN" : "MESSAGE_GAME_LOSE";
        AwaitThat("the server's verdict", [verdict] { return Player::SeesKey(verdict); });
        ExpectBookedRewards(before);
        LeaveResult();
    }
}

TEST_F(MatchJourney, AMatchGivenUpOfflineEndsOutOfSightOnceTheNextIsBeingLookedFor) {
    LaunchToMenu();
    StartMatchAs(Side::Red);
    wire.CutSocket();
    Advance(8);
    Player::Tap(Hud().giveUpBtn);
    Player::TapKey("TITLE_GAME_GIVE_UP");
    AwaitThat("the menu", [] { return Hub().mainMenuPage.IsShowing() && !Hud().IsShowing(); });
    wire.RestoreSocket();
    // Waits until the server has taken the give-up, so that the end of the old match is on its way
    // when the next search starts.
    AwaitThat("the server's verdict", [this] { return ServerMatch().finishType == DevServer::FinishType::GaveUp; });

    // The old match's end takes some seconds, and the practice opponent comes after them.
    StartSearch();
    AwaitMatch();
    EXPECT_FALSE(Result().IsShowing());
    // The new match has to be in charge of the back key, and no result of the old one may have
    // opened over it.
    Player::PressBack();
    EXPECT_TRUE(Hub().popUp->IsShowing()) << "the back key offers to give up";
}

TEST_F(MatchJourney, AGiveUpLostOnALineThatDiedUnnoticedIsSentAgainOnceTheLineIsBack) {
    LaunchToMenu();
    StartMatchAs(Side::Red);
    // The line has died, but nothing has told the app yet: what it sends now is lost.
    const auto line = platform.webSockets.lines.back();
    // Confirms that the app would still take the line for a working one; on a closed line the test
    // would repeat the offline case above.
    ASSERT_TRUE(line->IsOpen());
    line->onReceived = [](const QString&) {};
    Player::Tap(Hud().giveUpBtn);
    Player::TapKey("TITLE_GAME_GIVE_UP");
    Advance(2);
    // Only now does the app learn that the line is gone. The reconnect must send the give-up
    // again, as the server never saw the first one.
    line->Drop();
    AwaitResult();
    EXPECT_EQ(ServerMatch().finishType, DevServer::FinishType::GaveUp);
    EXPECT_FALSE(ServerMatch().Own().won);
    EXPECT_TRUE(Player::SeesKey("MESSAGE_GAME_LOSE"));
}

} // namespace
