/*
 * Tests how ServerManager queues, repeats and gives up requests, with every HTTP answer scripted.
 * A test sets answer, tokenReply or online, issues commands whose callbacks write to outcomes,
 * advances the clock, and then compares outcomes, the traffic and the dialogs noted by the hub.
 * Events polls travel on a queue of their own beside the other commands, and both depend on the
 * same token refresh. Retries and dialogs take time, so nothing can be checked before Advance has
 * run.
 */
#include "platform/core/Lifetime.h"
#include "server/legacy/ServerManager.h"
#include "server/settings/URLManager.h"
#include "support/game/RecordingHub.h"
#include "support/game/ServerTest.h"

using Platform::HttpRequest;
using Platform::HttpResponse;
using Tessaron::Server::ReplyCallback;
using Tessaron::Server::ServerManager;

namespace {

/// The queue against a game server whose answers each test scripts.
class LegacyQueue : public ServerTest {
protected:
    // Routes each request by address: the connection test obeys online, the token endpoint gives
    // tokenReply, and the rest goes to answer. The members are read when a request arrives, so a
    // test can change them midway. The plus sign in the stored refresh token is there to show that
    // form bodies are escaped.
    LegacyQueue() {
        platform.protectedStorage.values = {{"AccessTokenKey", "old-access"}, {"RefreshTokenKey", "old+refresh"}};
        platform.http.Answer([this](const HttpRequest& request) {
            if (request.url == Managers::URLTools::URLManager::Instance()->url.connectionTest)
                return online ? HttpResponse::Reply(200) : HttpResponse::NoReply();
            return request.url.endsWith("/oauth/token") ? tokenReply : answer(request);
        });
    }

    static ServerManager& Queue() { return *ServerManager::Instance(); }

    void AnswerWith(const HttpResponse& response) {
        answer = [response](const HttpRequest&) { return response; };
    }

    // Records the bare name when a reply arrives and the name with "given up" when the request is
    // abandoned, so outcomes shows both the result and the order.
    ReplyCallback Note(const QString& name) {
        return {[this, name](const Json&) { outcomes << name; }, [this, name] { outcomes << name + " given up"; }};
    }

    // Counts attempts, so repeats of one command are included.
    int Sent(const QString& path) const { return static_cast<int>(platform.http.RequestsTo(path).size()); }

    RecordingHub hub;
    QStringList outcomes;
    bool online = true;
    std::function<HttpResponse(const HttpRequest&)> answer = [](auto&) { return HttpResponse::Reply(200, "{}"); };
    HttpResponse tokenReply =
        HttpResponse::Reply(200, R"({"access_token":"new-access","refresh_token":"new-refresh"})");
};

// A board request for run 0 sends nothing, which is why six commands give five requests. The
// slashes and the question mark in the reward's argument are escaped and cannot alter the path.
TEST_F(LegacyQueue, WritesEachFormOfBody) {
    Queue().CommandFetchBoard(0, true);
    Queue().CommandFetchBoard(12, true);
    Queue().CommandIncreaseCoinVote();
    Queue().CommandGetLevelUpReward("7/../x?y");
    Queue().CommandCheckWordValidate("سلام");
    Advance(1);
    // The poll does not wait for the other queue, so it is issued after that one has emptied;
    // otherwise its place in the compared list would not be fixed.
    Queue().CommandGetEvents({3}, {}, false);
    Advance(1);

    QStringList wire;
    for (const HttpRequest& request : platform.http.RequestsTo("/api/")) {
        // Drops the host and whatever precedes the last /api/, leaving method, path and body.
        wire << request.method + ' ' + request.url.mid(request.url.lastIndexOf("/api/")) + ' ' + *request.body;
        EXPECT_EQ(request.Header("Authorization"), "Bearer old-access");
        EXPECT_TRUE(request.validator);
    }
    EXPECT_EQ(wire, (QStringList{R"(POST /api/run/12/fetch_board/ {"includeHistory":"True"})",
                                 "POST /api/user/coin/vote null", "GET /api/user/give-levelup-prize/7%2F..%2Fx%3Fy {}",
                                 "POST /api/run/validate-word سلام",
                                 R"(POST /api/user/events {"ids":[3],"publicEventIds":[],"busy":false})"}));
}

TEST_F(LegacyQueue, OnlyThePollPassesARequestThatHangsAndTheSceneDropsTheRest) {
    // The capture copies the fixture's handler before the assignment replaces it, so other
    // requests are still answered as before.
    platform.http.handler = [answering = platform.http.handler](const HttpRequest& request) {
        return request.url.contains("reset-xp") ? FakeHttp::Silence() : answering(request);
    };
    Queue().CommandResetXp(Note("first"));
    Queue().CommandGetLeaguePrize(Note("second"));
    Queue().CommandGetEvents({}, {}, false, Note("poll"));
    // Within 19 seconds the first request is neither answered nor given up, and the second waits
    // behind it.
    Advance(19);
    EXPECT_EQ(outcomes, QStringList{"poll"});

    // Ending the scene discards both waiting requests without calling them back, not even to say
    // they were given up.
    Lifetime::Scene().End();
    Advance(30);
    EXPECT_EQ(outcomes, QStringList{"poll"});
}

// Failures add up over different requests. With "a" and "b" failing by turns, "b" is dropped at
// the fourth failure and "a" at the fifth, which gives three attempts for "a" and two for "b".
// Giving up does not restart the count; a success does.
TEST_F(LegacyQueue, FailuresAreCountedAcrossRequestsUntilASuccess) {
    AnswerWith(HttpResponse::Reply(204));
    Queue().CommandResetXp(Note("a"));
    Queue().CommandGetLeaguePrize(Note("b"));
    Advance(1);
    EXPECT_EQ(Sent("reset-xp"), 3);
    EXPECT_EQ(Sent("prize-list"), 2);
    EXPECT_EQ(outcomes, (QStringList{"b given up", "a given up"}));

    // A 201 with a nonzero errorCode is still a success to the queue, and its caller gets the
    // reply.
    AnswerWith(HttpResponse::Reply(201, R"({"errorCode":5})"));
    Queue().CommandGetDailyReward(Note("c"));
    Advance(1);
    EXPECT_EQ(outcomes.last(), "c");

    AnswerWith(HttpResponse::Reply(500));
    Queue().CommandIncreaseCoinVote();
    Advance(1);
    // Starting from zero again, a lone request gets the full four attempts.
    EXPECT_EQ(Sent("coin/vote"), 4);
}

// A failed command shows NetworkError while online and NoConnection while offline, except that a
// match outside the tutorial shows nothing when offline. A failed poll is silent while online but
// reports a lost connection.
TEST_F(LegacyQueue, GivingUpPicksTheDialogAndLeavesTheOverlayToItsFlow) {
    struct Case {
        bool isPoll, online, isTutorial, inMatch;
        QStringList shown;
    };
    const std::vector<Case> cases{
        {false, true, false, false, {"NetworkError"}},
        {false, false, false, false, {"NoConnection"}},
        {false, false, false, true, {}},
        {false, false, true, true, {"NoConnection"}},
        {true, true, false, false, {}},
        {true, false, false, false, {"NoConnection"}},
    };
    // Fails the game requests alone; whether the connection test succeeds is up to online.
    AnswerWith(HttpResponse::NoReply());
    for (const Case& each : cases) {
        // The index comes from the element's address, which works because the loop binds by
        // reference into the vector.
        SCOPED_TRACE(&each - cases.data());
        online = each.online;
        hub.isTutorial = each.isTutorial;
        hub.inMatch = each.inMatch;
        // Set before each case so that the check at the end can tell whether giving up cleared the
        // overlay.
        hub.isBusy = true;
        hub.shown.clear();
        if (each.isPoll)
            Queue().CommandGetEvents({}, {}, false);
        else
            Queue().CommandResetXp();
        Advance(1);
        EXPECT_EQ(hub.shown, each.shown);
        EXPECT_TRUE(hub.isBusy);
    }
}

TEST_F(LegacyQueue, AnUnusableReplyReleasesItsCallerAndTheQueueGoesOn) {
    answer = [](const HttpRequest& request) {
        return HttpResponse::Reply(200, request.url.contains("reset-xp") ? "<html>" : "{}");
    };
    Queue().CommandResetXp(Note("garbled"));
    Advance(1);
    // The reply is an empty object, so At throws inside the caller's own callback. That request
    // counts as given up, and the one behind it must still be served.
    Queue().CommandGetLeaguePrize({[](const Json& reply) { reply.At("results"); }, Note("throwing").onGivenUp});
    Queue().CommandGetDailyReward(Note("next"));
    Advance(1);
    EXPECT_EQ(outcomes, (QStringList{"garbled given up", "throwing given up", "next"}));
    // The exception from the callback is kept for reporting, while the garbled reply leaves none.
    EXPECT_EQ(TakeUnobserved().size(), 1);
}

TEST_F(LegacyQueue, BothQueuesShareOneRefreshAndNoSecretIsLogged) {
    // Refuses the old token, so both queues run into a 401 and need the new one.
    answer = [](const HttpRequest& request) {
        return request.Header("Authorization") == "Bearer new-access"
                   ? HttpResponse::Reply(200, R"({"results":{"encryption_key":"match-key"}})")
                   : HttpResponse::Reply(401);
    };
    QStringList announced;
    Queue().OnRefreshToken.Add(&scope, [&](const QString& token) { announced << token; });
    Queue().CommandStartNewGame(3, Note("game"));
    Queue().CommandGetEvents({}, {}, false, Note("poll"));
    Advance(1);

    EXPECT_THAT(outcomes, testing::UnorderedElementsAre("game", "poll"));
    // Two requests, each refused once and then repeated with the new token.
    EXPECT_EQ(Sent("/api/"), 4);
    ASSERT_EQ(Sent("/oauth/token"), 1);
    EXPECT_EQ(*platform.http.RequestsTo("/oauth/token")[0].body,
              "grant_type=refresh_token&refresh_token=old%2Brefresh");
    EXPECT_EQ(announced, QStringList{"new-access"});
    EXPECT_EQ(platform.protectedStorage.GetString("RefreshTokenKey"), "new-refresh");
    // Shows that the game's request was logged at all; without this the checks for secrets could
    // pass on an empty log.
    EXPECT_TRUE(log.Contains("name : start_game"));
    for (const char* secret : {"match-key", "new-access", "new-refresh"})
        EXPECT_FALSE(log.Contains(secret)) << secret;
}

// A 400 ends the refresh at once and without a dialog. A 503, or a 200 that carries no tokens, is
// tried five times and then shows one dialog. The stored access token survives each of these.
TEST_F(LegacyQueue, AFailingRefreshMakesFiveAttemptsOrOneAfterABadRequest) {
    for (const auto& [reply, attempts] :
         {std::pair{HttpResponse::Reply(400), 1}, {HttpResponse::Reply(503), 5}, {HttpResponse::Reply(200, "{}"), 5}}) {
        // The cases share one queue, so leftovers of the previous case are dropped before its
        // traffic and dialogs are cleared.
        Lifetime::Scene().End();
        platform.http.traffic.clear();
        hub.shown.clear();
        tokenReply = reply;
        Queue().CommandRefreshToken([] { ADD_FAILURE(); });
        Advance(1);
        EXPECT_EQ(Sent("/oauth/token"), attempts);
        EXPECT_EQ(hub.shown.size(), attempts == 5 ? 1 : 0);
        EXPECT_EQ(platform.protectedStorage.GetString("AccessTokenKey"), "old-access");
    }
}

// Each 401 asks for a refresh that is itself refused. The request must not circle forever: it ends
// after four attempts, with its caller released and one dialog.
TEST_F(LegacyQueue, ARequestThatNoTokenHelpsIsGivenUpInTheEnd) {
    AnswerWith(HttpResponse::Reply(401));
    tokenReply = HttpResponse::Reply(400);
    Queue().CommandResetXp(Note("refused"));
    Advance(5);
    EXPECT_EQ(Sent("reset-xp"), 4);
    EXPECT_EQ(outcomes, QStringList{"refused given up"});
    EXPECT_EQ(hub.shown, QStringList{"NetworkError"});
}

} // namespace
