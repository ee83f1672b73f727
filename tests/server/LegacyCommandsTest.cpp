/*
 * Drives the ServerManager commands against the dev server and waits for each reply, so that both
 * sides must agree on method, path and body. One test sweeps the menu's commands; another follows
 * a single game from an expired token through its socket to the commands that still work once the
 * socket is cut. FetchedRun is tested apart, on literal replies, without a server.
 */
#include "devserver/stage/Stage.h"
#include "server/legacy/FetchedRun.h"
#include "server/legacy/ServerManager.h"
#include "server/socket/ServerComunnicator.h"
#include "support/game/ServerTest.h"

using Tessaron::Server::FetchedRun;
using Tessaron::Server::ReplyCallback;
using Tessaron::Server::ServerManager;
using Tessaron::Server::Socket::ServerComunnicator;

namespace {

/// The dev server is strict, so a wrong method, path or body fails these tests by itself.
class LegacyCommands : public ServerTest {
protected:
    // Calls the command with a callback appended to its arguments, then advances time until that
    // callback has filled the reply. Commands under test must therefore take their ReplyCallback
    // last.
    template <class Command, class... Arguments>
    Json Ask(Command command, Arguments... arguments) {
        std::optional<Json> reply;
        (ServerManager::Instance()->*command)(arguments..., scope.Guard([&](const Json& table) { reply = table; }));
        // Throws because a GoogleTest ASSERT needs a function that returns void; the message names
        // the last request sent.
        if (!AdvanceUntil([&] { return reply.has_value(); }))
            throw std::logic_error("No reply to " + wire.Last({}).url.toStdString());
        return *reply;
    }

    // Signing in happens while the fixture is constructed, so each test starts with a player. The
    // id below is made from userId and must stay declared after it.
    const int userId = SignIn();
    const QString id = QString::number(userId);
};

TEST_F(LegacyCommands, ThoseOfTheMenuAreUnderstood) {
    using S = ServerManager;
    // These commands take nothing but a callback, and so share one pointer type and can stand in
    // one list. Each must succeed with errorCode 0.
    for (const auto command :
         {&S::CommandGetLastGamesHistory, &S::CommandGetFriendlyMatchCount, &S::CommandResetXp, &S::CommandSendLog,
          &S::CommandGetSeasonLeaderboad, &S::CommandGetSeasonLeaderboardNearMe, &S::CommandGetTotalLeaderboard,
          &S::CommandGetTotalLeaderboardNearMe, &S::CommandGetXpLeaderboard, &S::CommandGetXpLeaderboardNearMe,
          &S::CommandGetLastSeasonStats, &S::CommandGetLastSeasonWinners, &S::CommandIncreaseCoinWatchAdd,
          &S::CommandIncreaseCoinTelegram, &S::CommandIncreaseCoinInstagram, &S::CommandIncreaseCoinVote,
          &S::CommandGetDailyReward}) {
        const Json reply = Ask(command);
        EXPECT_EQ(reply.At("errorCode").ToInt(), 0) << wire.Last({}).url;
    }

    // The friend has to be somebody the server knows, so one of its inhabitants is taken.
    const QString friendId = QString::number(server.Backstage().InhabitantIds().front());
    // Here the presence of an errorCode is enough: a refusal also shows that the request was
    // understood.
    for (const auto& [command, text] : std::vector<std::pair<void (S::*)(const QString&, ReplyCallback), QString>>{
             {&S::CommandGetMedals, id},
             {&S::CommandGetStats, id},
             {&S::CommandRequestFriendlyMatch, friendId},
             {&S::CommandCancelFriendlyMatch, friendId},
             {&S::CommandConfirmFriendlyMatch, friendId},
             {&S::CommandCheckWordValidate, "سلام"},
             {&S::CommandAddWord, "سلام"},
             {&S::CommandRemoveWord, "سلام"},
             {&S::CommandGetLevelUpReward, "1"},
             {&S::CommandRegisterFirebase, R"({"registration_id":"t","cloud_message_type":"FCM"})"}})
        EXPECT_TRUE(Ask(command, text).Has("errorCode")) << wire.Last({}).url;

    EXPECT_EQ(Ask(&S::CommandChangeName, QString("سارا"), id)["results"]["display_name"], Json("سارا"));
    EXPECT_TRUE(Ask(&S::CommandGetEvents, std::vector{1}, std::vector<int>(), true)["results"].IsArray());

    // The cups are raised first because the next lines need at least one league prize, whose id is
    // then used up.
    Me().totalCups = 100000;
    const Json prize = Ask(&S::CommandGetLeaguePrize).At("results").Items().at(0);
    EXPECT_EQ(Ask(&S::CommandUseLeaguePrize, prize.At("id").ToInt()).At("errorCode").ToInt(), 0);
    EXPECT_TRUE(Ask(&S::CommandAddStoreOrderItemsByType, QString("AVATAR_22"), QString("PRIZE")).Has("errorCode"));
}

TEST_F(LegacyCommands, AGameStartsWithAnExpiredTokenAndAnswersOnItsSocket) {
    // With the tokens expired beforehand, the start below can succeed only if the client gets a
    // new token and repeats the request.
    server.ExpireTokens();
    const Json run = Ask(&ServerManager::CommandStartNewGame, 3).At("results");
    const int gameId = run.At("id").ToInt();
    Advance(15);
    // The players stand at the top of this reply, whereas the run of the start command was under
    // "results".
    EXPECT_EQ(Ask(&ServerManager::CommandFetchBoard, gameId, false).At("players").Size(), 2);

    Json answer;
    auto* socket = ServerComunnicator::Instance();
    // The socket needs the game's id and the key from the start reply before anything can be sent.
    // Each incoming message overwrites answer, so the wait below looks for the type it expects.
    Await(socket->SetGameData(gameId, run.At("encryption_key").ToText(), id,
                              scope.Guard([&](const Json& message) { answer = message; })));
    socket->Send(StompFrame::PLAYER_IS_READY_ACK, "سارا", userId, {.gameId = gameId});
    ASSERT_TRUE(AdvanceUntil([&] { return answer["type"] == Json(StompFrame::PLAYER_IS_READY_ACK); }));
    EXPECT_EQ(answer["gameRunDto"]["id"].ToInt(), gameId);
    EXPECT_EQ(wire.SentMessages().at(0)["sender"], Json("سارا"));
    EXPECT_EQ(wire.ReceivedMessages().back(), answer);
    // The key came in through a logged reply, yet must not show in the log.
    EXPECT_FALSE(log.Contains(run.At("encryption_key").ToText()));

    // Losing the socket must leave the HTTP commands for the same game working.
    wire.CutSocket();
    Advance(0.1);
    EXPECT_FALSE(socket->IsOpen());
    EXPECT_TRUE(Ask(&ServerManager::CommandPauseGame, QString::number(gameId)).Has("errorCode"));
    EXPECT_TRUE(Ask(&ServerManager::CommandUnPauseGame, QString::number(gameId)).Has("errorCode"));
    EXPECT_TRUE(Ask(&ServerManager::CommandTimeOut, gameId).IsObject());
}

// A run may come bare or under "results" of an envelope, there either as an object or as a string
// of JSON. An envelope counts only if its errorCode is zero, as 0 or "0": 104 yields no run even
// with one in "results", and neither does "none". A list that contains a run is not a run.
TEST(FetchedBoard, IsReadInEitherShapeAndNothingElseCountsAsARun) {
    const QString run = R"({"id":7,"players":[{"userId":1},{"userId":2}]})";
    // The reply, and the run in it; none for no run.
    const std::pair<QString, QString> cases[] = {
        {run, run},
        {R"({"errorCode":0,"message":"OK","results":%1})", run},
        {R"({"errorCode":"0","results":%1})", run},
        {R"({"errorCode":0,"results":"{\"id\":7}"})", R"({"id":7})"},
        {R"({"errorCode":104,"message":"wait","results":%1})", ""},
        {R"({"errorCode":"104"})", ""},
        {R"({"errorCode":"none","results":%1})", ""},
        {R"({"errorCode":0,"results":null})", ""},
        {R"({"errorCode":0,"message":"OK"})", ""},
        {R"({"errorCode":0,"count":1,"results":[%1]})", ""},
        {R"({"errorCode":0,"results":"not a run"})", ""},
        {"null", ""},
    };
    for (const auto& [reply, expected] : cases) {
        // Puts the run where a reply has %1; for the bare run, which has no %1, this changes
        // nothing.
        const std::optional<Json> read = FetchedRun(Json::Parse(QString(reply).replace("%1", run)));
        // An empty expectation stands for nullopt, so a reply without a run must not come back as
        // an empty object.
        EXPECT_EQ(read, expected.isEmpty() ? std::nullopt : std::optional(Json::Parse(expected))) << reply;
    }
}

} // namespace
