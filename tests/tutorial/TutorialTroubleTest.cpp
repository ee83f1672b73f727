#include "TutorialTest.h"

#include "server/ServerUtilities.h"
#include "support/platform/FakeWebSockets.h"

namespace {

class TutorialTrouble : public TutorialTest {
protected:
    static bool ShowsNetworkError() { return Guide().popUp->IsShowing() && Player::SeesKey("ERROR_COMMON_CONNECTION"); }

    /// Through the local games to the first bubble of the first server game, whose line is open.
    void OpenFirstServerGame() {
        EnterAsNewPlayer();
        PlayForcedWord();
        WinLocalGame(0);
        AwaitThat(
            "the first server game's bubble", [] { return Player::CanTap(Guide().Step3PopUpHandler->btn); }, 90);
    }

    /// The match message that a frame from the app carries, or null.
    Json MessageIn(const QString& frame) const {
        const Json envelope = Json::TryParse(frame.section("\n\n", 1).section(QChar::Null, 0, 0)).value_or(Json());
        const QStringList keys = wire.MatchKeys();
        if (envelope["encryptedData"].ToText().isEmpty() || keys.isEmpty())
            return {};
        return Json::TryParse(ServerUtilities::Decrypt(envelope["encryptedData"].ToText(), keys.back()))
            .value_or(Json());
    }
};

TEST_F(TutorialTrouble, APlayerWhoseDataCannotLoadIsOfferedARetryAndNotAnEndlessSplash) {
    wire.Always("/api/user/info").Reply(200, R"({"errorCode":0,"results":null})");
    settings.showTutorial = true;
    Launch();
    Player::Tap(Hub().createOrRestoreUserPopUp->newUserBtn);
    AwaitThat(
        "the network dialog", [] { return InTutorial() && ShowsNetworkError(); }, 60);

    wire.ClearRules();
    Player::TapKey("TITLE_COMMON_RETRY");
    AwaitThat(
        "the tutorial again", [] { return InTutorial() && TappableBubble() != nullptr; }, 60);
}

TEST_F(TutorialTrouble, AFailedTokenRequestOffersTheRetryAndNotAWayOut) {
    settings.showTutorial = true;
    Launch();
    wire.Always("/oauth/token").Reply(503);
    Player::Tap(Hub().createOrRestoreUserPopUp->newUserBtn);
    AwaitThat(
        "the network dialog", [] { return InTutorial() && ShowsNetworkError(); }, 60);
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
    line->onReceived = [this, &lost, server = line->onReceived](const QString& frame) {
        if (lost == 0 && MessageIn(frame)["type"].ToText() == "PLAYER_IS_READY_ACK") {
            ++lost;
            return;
        }
        server(frame);
    };
    AwaitServerGame();
    EXPECT_TRUE(AwaitServerTurn());
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(ServerMatch().IsFinished());
}

TEST_F(TutorialTrouble, APracticeGameCalledOffBeforeItBeganStartsAgain) {
    wire.CutSocket();
    EnterAsNewPlayer();
    PlayForcedWord();
    WinLocalGame(0);
    AwaitThat("the first attempt", [this] { return !platform.webSockets.lines.empty(); });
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
        if (players.Size() < 2)
            return;
        Json::List list = players.Items();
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
    EXPECT_FALSE(ServerMatch().pausedAt.has_value());
    EXPECT_TRUE(AwaitServerTurn());
}

TEST_F(TutorialTrouble, MatchmakingAsksAgainAfterAnAnswerThatCannotBeRead) {
    wire.Once("/fetch_board").Garble();
    PlayToFirstServerGame();
}

TEST_F(TutorialTrouble, AStartWhoseAnswerCannotBeReadShowsTheNetworkDialog) {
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
    Advance(1);
    const auto attempts = platform.webSockets.lines.size();
    Advance(10);
    EXPECT_EQ(platform.webSockets.lines.size(), attempts);
}

} // namespace
