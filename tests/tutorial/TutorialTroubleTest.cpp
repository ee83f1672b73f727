/*
 * Drives the tutorial through network trouble and checks that it recovers by itself or offers a
 * retry. A test arms the wire with rules, cuts the socket or hooks the newest line, then walks the
 * inherited steps through the local games to the first server game. Standing rules and cuts last
 * until the test lifts them, so the order of arming, acting and mending matters. Two parametrised
 * suites go further: one overlaps the causes of a pause in different orders, the other cuts a slow
 * line around the sending of a word and compares the app's state with the server's.
 */
#include "TutorialTest.h"

#include "server/ServerUtilities.h"
#include "server/socket/ServerComunnicator.h"
#include "support/platform/FakeWebSockets.h"

namespace {

using Tessaron::Server::Socket::ServerComunnicator;

class TutorialTrouble : public TutorialTest {
protected:
    // The pop-up must be up and carry the connection text, so another message in the same pop-up
    // does not count. Guide() requires the tutorial's hub, which is why waits that begin in the
    // main scene test InTutorial() first.
    static bool ShowsNetworkError() { return Guide().popUp->IsShowing() && Player::SeesKey("ERROR_COMMON_CONNECTION"); }

    /// Through the local games to the first bubble of the first server game, whose line is open.
    void OpenFirstServerGame() {
        // Stops with the bubble still untapped, unlike AwaitServerGame(), which taps it away. A
        // test can therefore hook the open line before the app reports that it is ready.
        EnterAsNewPlayer();
        PlayForcedWord();
        WinLocalGame(0);
        AwaitThat(
            "the first server game's bubble", [] { return Player::CanTap(Guide().Step3PopUpHandler->btn); }, 90);
    }

    /// The match message that a frame from the app carries, or null.
    Json MessageIn(const QString& frame) const {
        // A frame is header lines, a blank line and a body that ends at a null character. The
        // first section() keeps what follows the first blank line, the second cuts at the null, so
        // "HEAD\n\n{...}\0" gives "{...}". A body that does not parse becomes an empty Json.
        const Json envelope = Json::TryParse(frame.section("\n\n", 1).section(QChar::Null, 0, 0)).value_or(Json());
        const QStringList keys = wire.MatchKeys();
        // Frames without an encrypted body, or seen before there is a match key, give an empty
        // Json. Callers can compare its "type" directly, as it equals no message name.
        if (envelope["encryptedData"].ToText().isEmpty() || keys.isEmpty())
            return {};
        return Json::TryParse(ServerUtilities::Decrypt(envelope["encryptedData"].ToText(), keys.back()))
            .value_or(Json());
    }
};

TEST_F(TutorialTrouble, APlayerWhoseDataCannotLoadIsOfferedARetryAndNotAnEndlessSplash) {
    // The reply is a success by status and error code and lacks only the data, so the app has to
    // notice the null itself. The rule stands, so asking again without the player's retry would
    // not help.
    wire.Always("/api/user/info").Reply(200, R"({"errorCode":0,"results":null})");
    settings.showTutorial = true;
    Launch();
    Player::Tap(Hub().createOrRestoreUserPopUp->newUserBtn);
    AwaitThat(
        "the network dialog", [] { return InTutorial() && ShowsNetworkError(); }, 60);

    // The rule has to go before the tap, or the retry would meet the same answer.
    wire.ClearRules();
    Player::TapKey("TITLE_COMMON_RETRY");
    AwaitThat(
        "the tutorial again", [] { return InTutorial() && TappableBubble() != nullptr; }, 60);
}

TEST_F(TutorialTrouble, AFailedTokenRequestOffersTheRetryAndNotAWayOut) {
    settings.showTutorial = true;
    Launch();
    // Set after Launch(), so that the start of the app is undisturbed and the failure falls on the
    // requests that follow the new user's tap.
    wire.Always("/oauth/token").Reply(503);
    Player::Tap(Hub().createOrRestoreUserPopUp->newUserBtn);
    AwaitThat(
        "the network dialog", [] { return InTutorial() && ShowsNetworkError(); }, 60);
    // Although the status is 503, the player must see the connection error with its retry and not
    // the service message.
    EXPECT_FALSE(Player::SeesKey("ERROR_COMMON_SERVICE_UNAVAILABLE"));

    wire.ClearRules();
    Player::TapKey("TITLE_COMMON_RETRY");
    AwaitThat(
        "the tutorial again", [] { return InTutorial() && TappableBubble() != nullptr; }, 60);
}

TEST_F(TutorialTrouble, AReadinessLostOnTheWayIsSentAgain) {
    OpenFirstServerGame();
    const std::shared_ptr<FakeLine> line = platform.webSockets.lines.back();
    ASSERT_TRUE(line->IsOpen());
    int lost = 0;
    // The capture takes the old handler before the assignment replaces it, so the wrapper can pass
    // on what it does not drop. Only the first readiness is swallowed: once lost is 1, a repeated
    // one reaches the server.
    line->onReceived = [this, &lost, server = line->onReceived](const QString& frame) {
        if (lost == 0 && MessageIn(frame)["type"].ToText() == "PLAYER_IS_READY_ACK") {
            ++lost;
            return;
        }
        server(frame);
    };
    AwaitServerGame();
    EXPECT_TRUE(AwaitServerTurn());
    // Proves that a readiness was really dropped; without this the test could pass with nothing
    // lost.
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(ServerMatch().IsFinished());
}

TEST_F(TutorialTrouble, APracticeGameCalledOffBeforeItBeganStartsAgain) {
    // Cut before the player enters, so the first server game never gets an open line. The attempt
    // still appears among the lines, which is what the wait below relies on.
    wire.CutSocket();
    EnterAsNewPlayer();
    PlayForcedWord();
    WinLocalGame(0);
    AwaitThat("the first attempt", [this] { return !platform.webSockets.lines.empty(); });
    // Kept from before the server calls the game off, to show at the end that the app plays a new
    // game and not the old one.
    const int calledOff = Tutorial().mGameId;
    // Longer than the server waits for both players to be ready.
    Advance(40);
    ASSERT_TRUE(ServerMatch().IsFinished());

    wire.RestoreSocket();
    AwaitServerGame();
    EXPECT_TRUE(AwaitServerTurn());
    EXPECT_NE(Tutorial().mGameId, calledOff);
    EXPECT_EQ(Step(), Steps::step03);
}

TEST_F(TutorialTrouble, ARivalWithoutAUsableIdIsNotAskedAbout) {
    wire.Always("/fetch_board").Edit([](Json& reply) {
        Json players = reply["players"].Unwrapped();
        // An answer with fewer than two players has no rival yet and passes unchanged.
        if (players.Size() < 2)
            return;
        Json::List list = players.Items();
        // The second entry is the rival. Its id becomes text that is no number, and the edited
        // list then has to be put back into the reply.
        list[1].Set("userId", "seven");
        reply.Set("players", Json::Array(std::move(list)));
    });
    // The wire fails the test on a profile request for an id that is no number.
    PlayToFirstServerGame();
}

TEST_F(TutorialTrouble, AStartWithoutAGameShowsTheNetworkDialog) {
    wire.Always("/api/run/start_game/").Reply(200, R"({"errorCode":0,"results":{}})");
    EnterAsNewPlayer();
    PlayForcedWord();
    WinLocalGame(0);
    AwaitThat("the network dialog", ShowsNetworkError);
    // The id is still 0, so the failed start left no half-begun game behind.
    EXPECT_EQ(Tutorial().mGameId, 0);
}

TEST_F(TutorialTrouble, AGameWhoseKeyTheSocketCannotUseShowsTheNetworkDialogAndItsRetryStartsAgain) {
    // Well-formed Base64, but too short for the socket's cipher.
    wire.Always("/api/run/start_game/").Edit([](Json& reply) {
        Json run = reply.At("results").Unwrapped();
        run.Set("encryption_key", "c2hvcnQ=");
        reply.Set("results", run);
    });
    EnterAsNewPlayer();
    PlayForcedWord();
    WinLocalGame(0);
    AwaitThat("the network dialog", ShowsNetworkError);
    // No game id and no line at all: the key is refused before the app takes on the game or tries
    // to connect.
    EXPECT_EQ(Tutorial().mGameId, 0);
    EXPECT_TRUE(platform.webSockets.lines.empty());

    wire.ClearRules();
    Player::TapKey("TITLE_COMMON_RETRY");
    AwaitThat(
        "the tutorial again", [] { return InTutorial() && TappableBubble() != nullptr; }, 60);
}

TEST_F(TutorialTrouble, AResumeWhoseAnswerCannotBeReadStillStartsTheGame) {
    // The server has resumed the game; only its answer is lost on the way.
    wire.Once("/unpause/game").Spoil([](Wire::Response& response) { response.body = "<html>Bad gateway</html>"; });
    PlayToFirstServerGame();
    // Confirms that the request itself did its work on the server, so the app only has to go on
    // without a readable answer.
    EXPECT_FALSE(ServerMatch().pausedAt.has_value());
    EXPECT_TRUE(AwaitServerTurn());
}

TEST_F(TutorialTrouble, MatchmakingAsksAgainAfterAnAnswerThatCannotBeRead) {
    // Only one answer is garbled. The waits inside PlayToFirstServerGame() are the check: they end
    // the test if the app does not ask again.
    wire.Once("/fetch_board").Garble();
    PlayToFirstServerGame();
}

TEST_F(TutorialTrouble, AStartWhoseAnswerCannotBeReadShowsTheNetworkDialog) {
    // The rule spoils a single answer, so a silent second request would succeed and no dialog
    // would come. The dialog thus shows that a start, unlike matchmaking, is left for the player
    // to repeat.
    wire.Once("/api/run/start_game/").Garble();
    EnterAsNewPlayer();
    PlayForcedWord();
    WinLocalGame(0);
    AwaitThat("the network dialog", ShowsNetworkError);
}

TEST_F(TutorialTrouble, ASocketThatWillNotOpenIsTriedAgainAfterAPause) {
    wire.CutSocket();
    EnterAsNewPlayer();
    PlayForcedWord();
    WinLocalGame(0);
    AwaitThat("the first attempt", [this] { return !platform.webSockets.lines.empty(); });
    Advance(3);
    const auto attempts = platform.webSockets.lines.size();
    // Fewer than ten attempts within about three seconds rules out a retry on each frame.
    EXPECT_LT(attempts, 10U);
    EXPECT_TRUE(Guide().LoadingPopUp->IsShowing());

    wire.RestoreSocket();
    AwaitServerGame();
    EXPECT_TRUE(log.Contains("GameMode : Socket"));
}

TEST_F(TutorialTrouble, ConnectionAttemptsEndWithTheScene) {
    wire.CutSocket();
    EnterAsNewPlayer();
    PlayForcedWord();
    WinLocalGame(0);
    AwaitThat("the first attempt", [this] { return !platform.webSockets.lines.empty(); });

    Scenes::Get().Load("Main");
    // The change of scene gets a second to settle before the count is taken; after that, ten more
    // seconds must add no attempt.
    Advance(1);
    const auto attempts = platform.webSockets.lines.size();
    Advance(10);
    EXPECT_EQ(platform.webSockets.lines.size(), attempts);
}

/// What comes between the player and the first server game on their turn.
enum class Happening { Leaves, Returns, LineGoes, LineComes, ClipShows, ClipTapped, ClipGoesOnByItself };

// One test case. The happenings have to end with the player back, the line up and the clip gone,
// because the test then waits for a turn that a remaining cause would hold up.
struct Order {
    const char* name;
    std::vector<Happening> happenings;
};

// GoogleTest finds this through the type's namespace and prints the name in its messages instead
// of raw bytes.
void PrintTo(const Order& order, std::ostream* out) {
    *out << order.name;
}

class TutorialPauseOrders : public TutorialTrouble, public testing::WithParamInterface<Order> {};

TEST_P(TutorialPauseOrders, TheGameGoesOnWhenTheLastCauseOfItsPauseEnds) {
    PlayToFirstServerGame();
    ASSERT_TRUE(AwaitServerTurn());
    // The three flags are the test's own record of which causes hold at the moment. After each
    // step the game must be paused exactly while at least one of them is true.
    bool away = false;
    bool lineDown = false;
    bool clip = false;
    int step = 0;
    for (const Happening happening : GetParam().happenings) {
        switch (happening) {
        case Happening::Leaves:
        case Happening::Returns:
            away = happening == Happening::Leaves;
            // The event carries whether the app has focus, hence the negation.
            platform.device.OnFocusChanged.Raise(!away);
            Advance(4);
            break;
        case Happening::LineGoes:
            lineDown = true;
            wire.CutSocket();
            Advance(2);
            break;
        case Happening::LineComes:
            lineDown = false;
            wire.RestoreSocket();
            // An open socket comes first, then two more seconds for the app to catch up with the
            // server before the pause is judged.
            AwaitThat("the line", [] { return ServerComunnicator::Instance()->IsOpen(); });
            Advance(2);
            break;
        case Happening::ClipShows:
            clip = true;
            // As when a cell that the rival held turns free.
            Tutorial().CanShowClaimPopUp = true;
            Tutorial().RefreshBoard();
            AwaitThat("the claim clip", [] { return Guide().PopUpGifHandler->IsShowing(); });
            break;
        case Happening::ClipTapped:
        // Both endings clear the same cause. Without a tap, 31 seconds pass so that the clip runs
        // out by itself.
        case Happening::ClipGoesOnByItself:
            clip = false;
            if (happening == Happening::ClipTapped)
                TapBubble();
            else
                Advance(31);
            AwaitThat("the clip's end", [] { return !Tutorial().showingClaim; });
            break;
        }
        ++step;
        // In LineBeforeTheReturn, the third step mends the line while the player is still away, so
        // the game must stay paused; only the fourth lets it go on.
        EXPECT_EQ(static_cast<bool>(Tutorial().GamePaused), away || lineDown || clip)
            << "after step " << step << ", paused by: " << Tutorial().GamePaused.Names().toStdString();
    }
    // The turn's clock runs again, and the game plays on.
    ASSERT_TRUE(AwaitServerTurn());
    // Over two seconds the timer must drop by more than one, which leaves slack for frame steps
    // but catches a clock that stands still.
    const double left = Tutorial().timer();
    Advance(2);
    EXPECT_LT(Tutorial().timer(), left - 1);
    PlayServerWord(false);
    // No timeout on the server means that the pauses did not cost the player a turn.
    EXPECT_EQ(ServerMatch().Own().timeouts, 0);
}

// The names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Orders, TutorialPauseOrders,
    testing::Values(
        Order{"BackBeforeTheLine", {Happening::Leaves, Happening::LineGoes, Happening::Returns, Happening::LineComes}},
        Order{"LineBeforeTheReturn",
              {Happening::Leaves, Happening::LineGoes, Happening::LineComes, Happening::Returns}},
        Order{"LeavesDuringTheCut", {Happening::LineGoes, Happening::Leaves, Happening::Returns, Happening::LineComes}},
        Order{"CutMendedWhileAway", {Happening::LineGoes, Happening::Leaves, Happening::LineComes, Happening::Returns}},
        Order{"ClipWhileAway",
              {Happening::LineGoes, Happening::Leaves, Happening::LineComes, Happening::ClipShows, Happening::Returns,
               Happening::ClipTapped}},
        Order{"ClipGoesOnWhileAway",
              {Happening::ClipShows, Happening::Leaves, Happening::ClipGoesOnByItself, Happening::Returns}},
        Order{"ClipTappedInACut",
              {Happening::ClipShows, Happening::LineGoes, Happening::ClipTapped, Happening::LineComes}}),
    [](const testing::TestParamInfo<Order>& info) { return std::string(info.param.name); });

/// Seconds that each opening of a poor line takes.
constexpr double Handshake = 12;

/// Where the player's word is when the line goes on their turn.
enum class CutWord { Selected, SentInTheCut, LostOnItsWay, AnswerLost };

/// A cut, and how long the line stays down: in the short one the socket's own attempt opens it again, in the long
/// one an attempt of the tutorial's, which is also the only one after the server closed the line.
struct Cut {
    // The outage is counted in seconds from the cut and includes the one second that the test lets
    // pass before a send, so it must be at least 1. The closedByServer flag is read only for
    // Selected and SentInTheCut, where the test itself makes the cut.
    const char* name;
    CutWord word;
    double outage = 2;
    bool closedByServer = false;
};

void PrintTo(const Cut& cut, std::ostream* out) {
    *out << cut.name;
}

/// A poor line, cut on the player's turn.
class TutorialSlowLine : public TutorialTrouble, public testing::WithParamInterface<Cut> {
protected:
    static Button* SendKey() { return Guide().HudPage->answerClass->mSendBtn; }
    static bool ShowsReconnecting() { return Guide().HudPage->connectionTxt->ActiveSelf(); }

    /// The line goes as the word reaches the server, which has it only when its answer is what is lost.
    void CutAsTheWordArrives(bool served) {
        const std::shared_ptr<FakeLine> line = platform.webSockets.lines.back();
        // The wrapper sits on the line that is open now. Other messages pass through to the old
        // handler.
        line->onReceived = [this, served, serve = line->onReceived](const QString& frame) {
            const bool word = MessageIn(frame)["type"].ToText() == "MOVE_CONFIRM";
            // The cut comes before the word is handed on. With served true the server plays the
            // word but its answer meets a dead line; with served false the server never sees the
            // word.
            if (word)
                wire.CutSocket();
            if (!word || served)
                serve(frame);
        };
    }

    /// The turn's seconds left by the server's clock, from the start of the turn that it last told the app.
    double ServerSecondsLeft() {
        const int move = ServerMatch().moveIndex;
        const auto messages = wire.ReceivedMessages();
        // Searches from the newest message back for one about the current move that carries a
        // start time. Messages about the move without that stamp are passed over.
        const auto told = std::ranges::find_if(messages.rbegin(), messages.rend(), [move](const Json& message) {
            const Json run = message["gameRunDto"].Unwrapped();
            return run["move_index"].ToInt() == move && run.Has("start_timestamp");
        });
        // Without such a message there is nothing to measure from, and the end iterator must not
        // be read.
        if (told == messages.rend())
            throw Error("The app was never told when the turn began");
        const Json run = (*told)["gameRunDto"].Unwrapped();
        // Both times are in milliseconds and the turn's length is in seconds. A 60-second turn
        // that began 15000 ms ago gives 60 - 15 = 45.
        const double spent =
            static_cast<double>(platform.clock.Now().toMSecsSinceEpoch()) - run["start_timestamp"].ToDouble();
        return server.CurrentEconomy().normal.TurnSeconds(move) - spent / 1000;
    }

    void ExpectAgreement() {
        const DevServer::MatchView match = ServerMatch();
        QStringList shown;
        for (const int cell : Board().ServerIndexes) {
            const auto* tile = Board().TileOf(cell);
            // One entry is added per cell, so shown.size() is the position of the current cell:
            // with five entries in, a base takes match.board.at(5). A base thereby agrees with the
            // server by construction, and only the letters of the other tiles are compared.
            shown << (tile->IsBase() ? match.board.at(shown.size()) : tile->Word());
        }
        EXPECT_EQ(shown, match.board);
        EXPECT_EQ(Tutorial().WhosTurn == 0, match.ownTurn);
        EXPECT_FALSE(ShowsReconnecting());
        EXPECT_FALSE(Guide().LoadingPopUp->IsShowing());
        // The clocks are compared only on the player's own turn, with two seconds of tolerance.
        if (match.ownTurn)
            EXPECT_NEAR(Tutorial().timer(), ServerSecondsLeft(), 2);
    }
};

TEST_P(TutorialSlowLine, AWordIsJudgedOnceTheLineIsBackAndTheGameGoesOn) {
    wire.SlowSocket(Handshake, 0);
    PlayToFirstServerGame();
    ASSERT_TRUE(AwaitServerTurn());
    // Noted before the word is sent; a higher index later is the sign that the word was judged.
    const int move = ServerMatch().moveIndex;
    const Cells word = Backstage().WeakWord(MyId());
    const QString spelt = Backstage().Spell(MyId(), word);
    for (const int cell : word)
        TapCell(cell);

    const CutWord where = GetParam().word;
    // In these two cases the send itself triggers the cut, so the hook must be in place before the
    // tap. In the others the test cuts the line first.
    if (where == CutWord::LostOnItsWay || where == CutWord::AnswerLost) {
        CutAsTheWordArrives(where == CutWord::AnswerLost);
        Player::Tap(SendKey());
    } else {
        // Closing ends the present line, and the cut that follows keeps a new one from opening
        // during the outage.
        if (GetParam().closedByServer)
            platform.webSockets.lines.back()->Close();
        wire.CutSocket();
    }
    Advance(1);
    if (where == CutWord::SentInTheCut) {
        Player::Tap(SendKey());
        // The letters wait for the line as they were sent.
        EXPECT_FALSE(Tutorial().TakesTileTaps());
    }
    Advance(GetParam().outage - 1);
    EXPECT_TRUE(ShowsReconnecting());
    // Whether the word was sent or not, its letters must still stand in the answer while the line
    // is down.
    EXPECT_EQ(Guide().HudPage->SelectedList(), word);
    wire.RestoreSocket();
    // The limit is 3 * 12 = 36 seconds, as one opening alone takes 12 and the first attempt need
    // not be the one that succeeds.
    AwaitThat(
        "the line", [] { return ServerComunnicator::Instance()->IsOpen(); }, 3 * Handshake);
    Advance(3);
    ExpectAgreement();

    // Only an unsent word needs a tap now. In the other cases the word must be judged without a
    // second tap.
    if (where == CutWord::Selected) {
        EXPECT_EQ(Guide().HudPage->SelectedList(), word);
        ASSERT_TRUE(Player::CanTap(SendKey()));
        Player::Tap(SendKey());
    }
    AwaitThat("the verdict on the word", [move] { return Tutorial().moveIndex() > move && !Tutorial().GamePaused; });
    // The word must count once, even in AnswerLost, where the server had already received it
    // before the line came back.
    EXPECT_EQ(ServerMatch().words.count(spelt), 1);
    EXPECT_EQ(ServerMatch().Own().timeouts, 0);
    ASSERT_TRUE(AwaitServerTurn());
    Advance(1);
    ExpectAgreement();
    PlayServerWord(false);
    EXPECT_EQ(ServerMatch().Own().timeouts, 0);
}

INSTANTIATE_TEST_SUITE_P(Cuts, TutorialSlowLine,
                         testing::Values(Cut{"Selected", CutWord::Selected}, Cut{"SentInTheCut", CutWord::SentInTheCut},
                                         Cut{"SentInALongCut", CutWord::SentInTheCut, 1.2 * Handshake},
                                         Cut{"ClosedByTheServer", CutWord::Selected, 4, true},
                                         Cut{"LostOnItsWay", CutWord::LostOnItsWay},
                                         Cut{"AnswerLost", CutWord::AnswerLost}),
                         [](const testing::TestParamInfo<Cut>& info) { return std::string(info.param.name); });

} // namespace
