/*
 * Sends signed-in REST calls over a scripted wire and checks the request that goes out, the value
 * or exception that comes back, how often a call is repeated and what reaches the log. A test sets
 * rules on the wire first, awaits the call, and then reads the recorded requests or their count.
 * RestTemplate calls turn failures into exceptions, while the RestApi calls here hand the outcome
 * back as a value. LineNotice sits beside both and tells waiting tasks when the server has
 * answered.
 */
#include "foundation/text/Localize.h"
#include "server/auth/AuthManager.h"
#include "server/errors/HttpRequestException.h"
#include "server/rest/ApiResponse.h"
#include "server/rest/ApiRoot.h"
#include "server/rest/LineNotice.h"
#include "server/rest/RestApi.h"
#include "support/game/ServerTest.h"

using namespace ServiceApi;
using namespace ServiceApi::Exceptions;
using Tessaron::Server::ApiResponse;
using Tessaron::Server::AuthManager;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr auto Info = "/api/user/info";
constexpr auto Token = "/oauth/token";

class Rest : public ServerTest {
protected:
    void SetUp() override { SignIn(); }

    RestTemplate OwnRecord() { return ApiRoot::GameServer().Post(Info, {{"id", QString::number(Me().id)}}); }
    Task<std::optional<ApiResponse<Json>>> Fetch() { return OwnRecord().Send<ApiResponse<Json>>(); }

    // Turns a thrown Error into its message so that a table of cases can compare plain strings. A
    // call that succeeds gives a text no row expects, so it cannot pass for a failure.
    QString FailureOfFetch() {
        try {
            Await(Fetch());
        } catch (const Error& error) {
            return error.Message();
        }
        return "no failure";
    }
};

TEST_F(Rest, BuildsTheRequest) {
    wire.Always("/echo").Reply(204);

    RestTemplate search = ApiRoot::Store().Get("/echo");
    // The value holds characters that would otherwise split the query: & becomes %26, = becomes
    // %3D and + becomes %2B, while the Persian letter becomes its two UTF-8 bytes. The
    // Authorization header set here must lose to the stored token.
    search.AddQuery("tag", "a b&x=2+ی").AddQuery("x", "1").AddHeader("Authorization", "mine");
    EXPECT_EQ(Await(search.Send<Json>()), std::nullopt);
    const auto get = wire.Last("/echo");
    EXPECT_EQ(get.url, settings.urls.store + "/echo?tag=a%20b%26x%3D2%2B%DB%8C&x=1");
    EXPECT_EQ(get.Header("Authorization"), "Bearer " + platform.protectedStorage.GetString("AccessTokenKey"));
    EXPECT_FALSE(get.body);
    EXPECT_FALSE(get.validator);

    // A POST without a body sends the literal null, and Auth::None must leave the headers empty.
    // Unlike the GET above, it carries a validator.
    Await(ApiRoot::GameServer().Request(HttpMethod::POST, "/echo", Auth::None).Send());
    const auto post = wire.Last("/echo");
    EXPECT_EQ(post.body, "null");
    EXPECT_TRUE(post.headers.empty());
    EXPECT_TRUE(post.validator);
}

TEST_F(Rest, MapsEachFailedReplyWithoutTryingAgain) {
    const QString family = "ServiceApi.Exceptions.";
    // The body is looked at before the status: a 404 with "detail" becomes a Problem and a 400
    // with a message key becomes its localized text, while other bodies fall back to the class for
    // the status. Statuses without a class of their own, such as 422 and 502, get the general
    // client or server one. A 200 fails too if its body is not the expected JSON.
    const std::tuple<int, QString, QString> cases[] = {
        {400, "", family + "BadRequestException"},
        {403, "[]", family + "ForbiddenException"},
        {404, R"({"status":"lost"})", family + "NotFoundException"},
        {409, "<html>", family + "ConflictException"},
        {422, "", family + "HttpClientErrorException"},
        {500, "", family + "InternalServerErrorException"},
        {502, "", family + "HttpServerErrorException"},
        {503, "", family + "ServiceUnavailableException"},
        {404, R"({"detail":"gone"})", "Tessaron.Exceptions.Problem"},
        {400, R"({"localMessageKey":"ERROR_COMMON_GENERAL"})", Localize("ERROR_COMMON_GENERAL")},
        {200, "<html>", "Unexpected response code: 200"},
        {200, R"({"errorCode":[]})", "Unexpected response code: 200"},
    };
    // With an empty text the message key row would prove nothing.
    ASSERT_FALSE(Localize("ERROR_COMMON_GENERAL").isEmpty());
    for (const auto& [status, body, message] : cases) {
        wire.Once(Info).Reply(status, body);
        EXPECT_EQ(FailureOfFetch(), message) << status << ' ' << body;
    }
    wire.GoOffline();
    EXPECT_EQ(FailureOfFetch(), "Unexpected response code: 0");
    // Twelve cases and the offline call make 13 requests, so a single repeat would show here.
    EXPECT_EQ(wire.Count(), std::ssize(cases) + 1);
}

TEST_F(Rest, ACallThatNeedsNoReplyStillRefusesOneThatIsNotJson) {
    const std::tuple<int, QString, QString> cases[] = {
        {200, "<html>", "Unexpected response code: 200"},
        {201, "ok", "Unexpected response code: 201"},
        {204, "", ""},
        {200, "{}", ""},
        {200, "null", ""},
    };
    for (const auto& [status, body, failure] : cases) {
        wire.Once(Info).Reply(status, body);
        // Stays empty when nothing is thrown, which is what the accepted rows expect.
        QString outcome;
        try {
            Await(OwnRecord().Send());
        } catch (const Error& error) {
            outcome = error.Message();
        }
        EXPECT_EQ(outcome, failure) << status << ' ' << body;
    }
}

TEST_F(Rest, GivesASilentServerFourAttempts) {
    // Three attempts hang and the fourth is answered, so the fetch still succeeds.
    wire.Times(3, Info).Hang();
    EXPECT_TRUE(Await(Fetch()));

    wire.ClearRequests();
    wire.Always(Info).Hang();
    const double start = Time::Now();
    EXPECT_THROW(Await(Fetch()), RequestTimeoutException);
    // Four attempts in 80 seconds come to 20 for each, with no room for a pause between them.
    EXPECT_NEAR(Time::Now() - start, 80, 0.5);
    EXPECT_EQ(wire.Count(), 4);
}

TEST_F(Rest, CancelEndsOnlyTheRunningAttempt) {
    wire.Once(Info).Hang();
    const RestTemplate call = OwnRecord();
    auto sending = call.Send<Json>();
    // Lets the first attempt get onto the wire, where it hangs, so that Cancel has something to
    // end. The answer then has to come from a new attempt within one second.
    Advance(1);
    call.Cancel();
    EXPECT_TRUE(Await(std::move(sending), 1));
}

TEST_F(Rest, RefreshesAnExpiredTokenOnce) {
    server.ExpireTokens();
    EXPECT_EQ(Await(Fetch())->results->At("id"), Me().id);
    EXPECT_EQ(wire.Count(Token), 1);

    wire.ClearRequests();
    // A 401 that persists costs one refresh and one repeat: two requests to Info and one to Token,
    // and then the exception. Without that limit the call would loop.
    wire.Always(Info).Reply(401);
    EXPECT_THROW(Await(Fetch()), HttpRequestException);
    EXPECT_EQ(wire.Count(Token), 1);
    EXPECT_EQ(wire.Count(Info), 2);
}

TEST_F(Rest, SingleShotCallHandsBackWhateverHappened) {
    const RestApi call(HttpMethod::GET, settings.urls.challenge + "/echo", true, false, 2);

    wire.Once("/echo").Reply(401, "no");
    EXPECT_EQ(Await(call.Send())->Text(), "no");
    EXPECT_EQ(wire.Count(), 1);

    // A hung single shot ends as a response with status 0, where RestTemplate throws
    // RequestTimeoutException.
    wire.Once("/echo").Hang();
    EXPECT_EQ(Await(call.Send(), 2.1)->status, 0);

    // With the token gone from the manager and from storage, the call has to get a new one first.
    // When that is refused there is no response at all, not even one with status 0.
    AuthManager::Reset();
    platform.protectedStorage.DeleteKey("AccessTokenKey");
    wire.Once(Token).Reply(503);
    EXPECT_FALSE(Await(call.Send()));
}

TEST_F(Rest, WhatWaitsForTheLineWakesAtTheNextAnswerOfAnyPath) {
    const auto wakesAt = [&](const std::function<void()>& call) {
        // The wait has to start before the call, since it is woken by an answer that comes after
        // it.
        Task<> waiting = LineNotice::Next();
        call();
        Advance(0.1);
        return waiting.IsDone();
    };
    const auto fetch = [&] {
        try {
            Await(Fetch());
        } catch (const Error&) {
        }
    };
    // The rule covers one request, so a repeat would be answered and wake the waiter. The same
    // holds for the 503 below.
    wire.Once(Info).Drop();
    EXPECT_FALSE(wakesAt(fetch)) << "no answer";
    wire.Once(Info).Reply(503);
    EXPECT_FALSE(wakesAt(fetch)) << "an error status";
    EXPECT_TRUE(wakesAt(fetch));
    wire.Once("/echo").Reply(200, "{}");
    EXPECT_TRUE(wakesAt([&] {
        Await(RestApi(HttpMethod::GET, settings.urls.challenge + "/echo", true, false, 2).Send());
    })) << "a single shot";
    EXPECT_TRUE(wakesAt([] { LineNotice::Knock(); }));

    // Whoever wakes and waits again waits for the answer after.
    std::optional<Task<>> again;
    // The pointer is a parameter and not a capture because the lambda object dies at the end of
    // this statement, while parameters live on in the coroutine's frame.
    Task<> first = [](std::optional<Task<>>* again) -> Task<> {
        co_await LineNotice::Next();
        again->emplace(LineNotice::Next());
    }(&again);
    LineNotice::Knock();
    ASSERT_TRUE(first.IsDone() && again);
    // The second wait was registered while the first was being woken, and the same knock must not
    // reach it.
    EXPECT_FALSE(again->IsDone());
}

TEST_F(Rest, LogsNoSecret) {
    // The same secret goes through a refused typed call, a single shot and a token refresh, as all
    // three handle replies that may be logged.
    const QString secret = R"({"access_token":"s3cret","results":{"encryption_key":"s3cret"}})";
    wire.Always("/echo").Reply(400, secret);
    RestTemplate typed = ApiRoot::GameServer().Post(
        "/echo?code=s3cret", {{"password", "s3cret"}, {"name", "Sara"}, {"phoneNumber", "09121234567"}});
    EXPECT_THROW(Await(typed.AddQuery("code", "s3cret").Send()), BadRequestException);

    wire.Always("/echo").Reply(200, secret);
    Await(RestApi(HttpMethod::GET, settings.urls.challenge + "/echo?code=s3cret", true, false, 0).Send());

    wire.Once(Token).Reply(500, secret);
    Await(AuthManager::Instance()->RefreshToken());

    // Shows that request fields do reach the log, so the checks for absent texts below are not
    // passing on an empty one.
    EXPECT_TRUE(log.Contains("Sara"));
    for (const QString& hidden : {QString("s3cret"), QString("09121234567"), settings.defaultPassword,
                                  settings.clientSecret, platform.protectedStorage.GetString("AccessTokenKey")})
        EXPECT_THAT(log.Text().toStdString(), Not(HasSubstr(hidden.toStdString())));
}

} // namespace
