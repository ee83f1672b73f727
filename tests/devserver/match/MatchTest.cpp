#include "PlayTest.h"

#include "devserver/match/socket/Cipher.h"

namespace DevServer {
namespace {

/// Ava, red, against Ben, both ready, and Ava's timer running.
class DuelTest : public PlayTest {
protected:
    DuelTest() {
        red.Send("PLAYER_IS_READY_ACK");
        blue.Send("PLAYER_IS_READY_ACK");
        red.Send("START_TIMER");
    }

    void PlayWeakRound() {
        red.Send("MOVE_CONFIRM", Backstage().WeakWord(ava));
        blue.Send("MOVE_CONFIRM", Backstage().WeakWord(ben));
    }

    const Economy& economy = server->CurrentEconomy();
    const MatchSettings& settings = economy.normal;
    const qint64 turnTime = settings.TurnSeconds(0) * Second;
    TestSocket red{*server, ava, StartGame(ava).at("results")};
    TestSocket blue{*server, ben, StartGame(ben).at("results")};
};

TEST(Cipher, AgreesWithTheOpensslCommand) {
    const QByteArray key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f1011121314151617");
    EXPECT_EQ(Encipher(R"({"type":"سلام"})", key), "U5vXGokUz06/JpMT2+AgsgpCFL9s/A16");
    EXPECT_EQ(Decipher("AAAA", key), std::nullopt);
}

TEST_F(DuelTest, AWrongWordKeepsTheTurnAndARightOnePassesIt) {
    EXPECT_TRUE(red.LastRun().contains("start_timestamp"));
    const std::vector<int> word = Backstage().BestWord(ava);
    const QString spelling = Backstage().Spell(ava, word);

    Json run = red.Send("MOVE_CONFIRM", Backstage().WrongWord(ava)).at("gameRunDto");
    EXPECT_TRUE(run.contains("incorrect_word"));
    EXPECT_FALSE(run.contains("last_word"));
    EXPECT_EQ(run["players"][0]["turn"], true);

    red.Send("MOVE_PROGRESS", word);
    EXPECT_EQ(blue.heard.back()["moveDto"]["indices"], Json(word));
    EXPECT_EQ(red.Send("MOVE_CONFIRM", word)["moveDto"]["moveIndex"], 0);
    run = blue.LastRun();
    EXPECT_EQ(run["last_word"].get<QString>(), spelling);
    EXPECT_FALSE(run.contains("incorrect_word"));
    EXPECT_FALSE(run.contains("start_timestamp"));
    EXPECT_EQ(run["move_index"], 1);
    EXPECT_EQ(run["players"][1]["turn"], true);

    const Json history = FetchBoard(ben, run["id"], true).at("history");
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history[0]["_incorrect"], true);
    EXPECT_EQ(history[1], Json({{"id", 1}, {"_turn", 1}, {"_word", spelling}, {"_incorrect", false}}));
}

TEST_F(DuelTest, MovesOutOfTurnOutOfDateOrOffTheLettersChangeNothing) {
    PlayWeakRound();
    const Json before = red.LastRun();
    const std::vector<int> word = Backstage().BestWord(ava);
    EXPECT_EQ(blue.Send("MOVE_CONFIRM", word)["errorCode"], 100);
    EXPECT_EQ(red.Send("MOVE_CONFIRM", word, 0)["errorCode"], 103);
    for (const std::vector<int>& cells : {std::vector<int>(), {word[0], word[0]}, {word[0], 10}, {word[0], 99}, {-1}})
        EXPECT_EQ(red.Send("MOVE_CONFIRM", cells)["errorCode"], 103);
    EXPECT_EQ(red.LastRun(), before);
}

TEST_F(DuelTest, PowerUpsAreChargedOnceAndRestartTheTurn) {
    int& coins = server->Player(ava).coins;
    EXPECT_EQ(red.Send("SHIELD")["errorCode"], 103);
    PlayWeakRound();
    red.Send("START_TIMER");

    for (const char* type : {"GET_HINT", "RESET_TIME", "SHIELD"}) {
        Advance(5 * Second);
        EXPECT_EQ(red.Send("FETCH_DATA")["gameRunDto"]["timespent"], 5 * Second);
        EXPECT_EQ(red.Send(type)["gameRunDto"]["timespent"], 0) << type;
        if (type == std::string("GET_HINT"))
            EXPECT_EQ(red.Send(type)["gameRunDto"]["hint"], Json(Backstage().BestWord(ava)));
    }
    EXPECT_EQ(coins,
              economy.startingCoins - settings.hintPrices[0] - settings.resetTimePrices[0] - settings.shieldPrices[0]);
    for (const int inFrontOfRedCastle : {9, 10, 22, 24})
        EXPECT_EQ(red.LastRun()["clientState"][inFrontOfRedCastle], "1");

    coins = settings.resetTimePrices[1] - 1;
    EXPECT_EQ(red.Send("RESET_TIME")["errorCode"], 101);
    EXPECT_EQ(red.LastRun()["players"][0]["resetTimeCount"], 1);
}

TEST_F(DuelTest, ATimeOutCountsWhoeverNoticesItAndTheThirdLoses) {
    EXPECT_EQ(red.Send("TIME_OUT")["errorCode"], 103);
    Advance(turnTime + Second);
    EXPECT_EQ(red.Send("TIME_OUT")["gameRunDto"]["players"][0]["timeoutCount"], 1);
    blue.Send("MOVE_CONFIRM", Backstage().WeakWord(ben));

    red.Send("START_TIMER");
    Advance(turnTime + 3 * Second);
    EXPECT_EQ(blue.Send("CHECK_FOR_TIME_OUT")["gameRunDto"]["players"][0]["timeoutCount"], 2);
    blue.Send("MOVE_CONFIRM", Backstage().WeakWord(ben));

    Advance(settings.startTimerDeadlineSeconds * Second + turnTime + 6 * Second);
    EXPECT_EQ(blue.heard.back()["type"], "TIME_OUT");
    EXPECT_EQ(blue.LastRun()["finishType"], 3);
    EXPECT_EQ(blue.LastRun()["players"][1]["won"], true);
    EXPECT_EQ(server->Player(ava).xp, settings.loser.xp);
}

TEST_F(DuelTest, GivingUpIsBookedOnceAndStaysInTheHistoryAfterARestart) {
    PlayWeakRound();
    const Json run = red.Send("FAST_EXIT").at("gameRunDto");
    blue.Send("FAST_EXIT");
    EXPECT_EQ(red.Send("GET_HINT")["errorCode"], 100);
    EXPECT_GT(run["end_timestamp"], 0);
    EXPECT_EQ(run["finishType"], 2);
    EXPECT_EQ(server->Player(ben).coins, economy.startingCoins + settings.Winner(2).coins);
    EXPECT_EQ(server->Player(ava).xp, 0);
    EXPECT_EQ(server->Player(ava).stats.losses, 1);

    Restart();
    const Json games = Post(ava, "/run/lastGames").at("results");
    ASSERT_EQ(games.size(), 1);
    EXPECT_EQ(games[0]["players"][1]["won"], true);
    EXPECT_EQ(FetchBoard(ava, run["id"], true).at("history").size(), 2);
    EXPECT_TRUE(FetchBoard(server->AddPlayer("secret").id, run["id"]).contains("errorCode"));
}

TEST_F(DuelTest, ABadFrameEndsOnlyItsOwnConnection) {
    red.SendRaw("\n");
    EXPECT_FALSE(red.closed);
    red.SendRaw("SEND\ndestination:/app/game.sendMessage\n\nno end");
    const TestSocket stranger(*server, server->AddPlayer("secret").id, blue.joined);
    EXPECT_TRUE(red.closed);
    EXPECT_TRUE(stranger.closed);
    EXPECT_EQ(Backstage().SocketFaults().size(), 2);
    EXPECT_EQ(blue.Send("SEND_EMOJI")["errorCode"], 0);
}

TEST_F(PlayTest, ALonePlayerMeetsThePracticeOpponentWhoShowsEachLetterAndCanBeBeaten) {
    const Json run = StartGame(ava).at("results");
    EXPECT_EQ(FetchBoard(ava, run["id"])["players"].size(), 1);
    Advance(server->CurrentEconomy().practiceOpponentDelaySeconds * Second);
    const Json board = FetchBoard(ava, run["id"]);
    EXPECT_FALSE(board.contains("errorCode"));
    EXPECT_EQ(board["players"].size(), 2);
    EXPECT_EQ(Backstage().MatchOf(ava).ownSide, Side::Red);

    Backstage().SetOpponentSkill(Skill::Passive);
    TestSocket socket(*server, ava, run);
    socket.Send("PLAYER_IS_READY_ACK");
    socket.Send("MOVE_CONFIRM", Backstage().BestWord(ava));
    socket.heard.clear();
    Advance(10 * Second);
    ASSERT_GE(socket.heard.size(), 4);
    EXPECT_EQ(socket.heard.front()["type"], "START_TIMER");
    EXPECT_EQ(socket.heard.back()["type"], "MOVE_CONFIRM");
    for (std::size_t letters = 1; letters + 1 < socket.heard.size(); ++letters)
        EXPECT_EQ(socket.heard[letters]["moveDto"]["indices"].size(), letters);

    for (int turn = 0; turn < 10 && !Backstage().MatchOf(ava).IsFinished(); ++turn) {
        socket.Send("MOVE_CONFIRM", Backstage().BestWord(ava));
        Advance(10 * Second);
    }
    EXPECT_EQ(socket.LastRun()["finishType"], 1);
    EXPECT_EQ(server->Player(ava).stats.wins, 1);
}

TEST_F(PlayTest, AFetchedBoardAndALaterRunNeedNotRepeatTheKey) {
    const Json run = StartGame(ava).at("results");
    std::set<bool> keyed;
    for (int fetch = 0; fetch < 12; ++fetch) {
        const Json board = FetchBoard(ava, run["id"], fetch % 2 == 0);
        EXPECT_EQ(board.at("players").at(0).at("userId"), ava);
        EXPECT_EQ(board.contains("history"), fetch % 2 == 0);
        keyed.insert(board.contains("encryption_key"));
    }
    EXPECT_EQ(keyed.size(), 2U);

    TestSocket socket(*server, ava, run);
    keyed.clear();
    for (int message = 0; message < 12; ++message)
        keyed.insert(socket.Send("SEND_EMOJI").at("gameRunDto").contains("encryption_key"));
    EXPECT_EQ(keyed.size(), 2U);
}

TEST_F(PlayTest, AFetchedBoardComesInTheShapeThatTheSeedPicksOrTheTestSets) {
    Json run = StartGame(ava).at("results");
    EXPECT_FALSE(FetchBoard(ava, run["id"]).contains("errorCode"));

    options.seed = 2;
    Restart();
    run = StartGame(ava).at("results");
    const Json board = FetchBoard(ava, run["id"], true);
    EXPECT_EQ(board.at("errorCode"), 0);
    EXPECT_EQ(board.at("results").at("players").at(0).at("userId"), ava);
    EXPECT_TRUE(board.at("results").contains("history"));
    EXPECT_EQ(FetchBoard(ben, run["id"])["errorCode"], 103);

    Backstage().SetBoardShape(BoardShape::Run);
    EXPECT_EQ(FetchBoard(ava, run["id"]).at("players").at(0).at("userId"), ava);
}

TEST_F(PlayTest, EnergyIsNeededAndComesBackWhenTheRivalNeverGetsReady) {
    Account& player = server->Player(ava);
    player.energy.value = 0;
    EXPECT_EQ(StartGame(ava)["errorCode"], 122);

    player.energy.value = 1;
    Backstage().AddPlayer().Queue(false);
    TestSocket socket(*server, ava, StartGame(ava).at("results"));
    socket.Send("PLAYER_IS_READY_ACK");
    EXPECT_EQ(player.energy.value, 0);
    Advance(Minute);
    EXPECT_EQ(socket.LastRun()["finishType"], 6);
    EXPECT_EQ(player.energy.value, 1);
    EXPECT_EQ(player.stats.wins + player.stats.losses, 0);
}

TEST_F(PlayTest, StartingAnotherGameForfeitsTheRunningOne) {
    ScriptedPlayer rival = Backstage().AddPlayer();
    rival.Queue();
    TestSocket(*server, ava, StartGame(ava).at("results")).Send("PLAYER_IS_READY_ACK");
    rival.PlayBestWord();
    StartGame(ava);
    EXPECT_EQ(Backstage().MatchOf(rival.Id()).finishType, FinishType::LeftApp);
    EXPECT_TRUE(Backstage().MatchOf(rival.Id()).Own().won);
}

TEST_F(PlayTest, AFinishedMatchThatIsNoPlayersNewestIsLetGoAndItsBoardComesFromTheArchive) {
    std::vector<Json> runs;
    for (int match = 0; match < 4; ++match) {
        runs.push_back(StartGame(ava).at("results"));
        Advance(server->CurrentEconomy().practiceOpponentDelaySeconds * Second);
        TestSocket(*server, ava, runs.back()).Send("PLAYER_IS_READY_ACK");
    }
    // The running one; the three that it forfeited are Ava's no longer, and their opponents are inhabitants.
    EXPECT_EQ(Backstage().HeldMatches(), 1U);
    for (const Json& run : runs) {
        const Json board = FetchBoard(ava, run["id"]);
        EXPECT_FALSE(board.contains("errorCode")) << board;
        EXPECT_EQ(board["players"].size(), 2);
    }
    EXPECT_EQ(FetchBoard(ben, runs.front()["id"])["errorCode"], 103);
}

TEST_F(PlayTest, ATutorialGameIsFreeMeetsNoHumanAndStandsStillWhilePaused) {
    Account& player = server->Player(ava);
    player.coins = player.energy.value = 0;
    Post(ava, "/user/reset-xp/", Json::object());
    StartGame(ben);
    const Json run = StartGame(ava).at("results");
    const QString game = QString("/run/%1/").arg(run["id"].get<int>());
    Advance(3 * Second);
    EXPECT_TRUE(server->Player(Backstage().MatchOf(ava).Opponent().userId).IsInhabitant());

    TestSocket socket(*server, ava, run);
    socket.Send("PLAYER_IS_READY_ACK");
    socket.Send("START_TIMER");
    Post(ava, game + "pause/game");
    Advance(3 * Minute);
    Post(ava, game + "unpause/game");
    Advance(Second);
    EXPECT_EQ(socket.Send("FETCH_DATA")["gameRunDto"]["timespent"], Second);
    const Json hint = socket.Send("GET_HINT")["gameRunDto"]["hint"];
    EXPECT_FALSE(hint.empty());

    const Json board = {{"side", 1}, {"aiLevel", 19}, {"state", run["clientState"]}};
    EXPECT_EQ(Post(ava, "/run/optional/hint", board)["results"], hint);
    EXPECT_EQ(Call("POST", ava, "/run/validate-word", "سیب")["errorCode"], 0);
    EXPECT_NE(Call("POST", ava, "/run/validate-word", "بسیث")["errorCode"], 0);
}

} // namespace
} // namespace DevServer
