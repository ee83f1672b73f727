/*
 * Checks how access tokens are stored, refreshed and replaced by a new login. SetUp signs in, so
 * every test starts with a token in the protected storage, and starts recording the tokens
 * announced after a refresh. Comparing the stored token before and after a call shows whether it
 * was replaced.
 */
#include "server/auth/AuthManager.h"

#include "server/errors/RestClientException.h"
#include "support/game/ServerTest.h"

using Tessaron::Server::AuthManager;

namespace {

constexpr auto Token = "/oauth/token";

class Tokens : public ServerTest {
protected:
    void SetUp() override {
        SignIn();
        Auth().OnRefreshToken.Add(&scope, [this](const QString& token) { announced << token; });
    }

    static AuthManager& Auth() { return *AuthManager::Instance(); }
    QString Stored() const { return platform.protectedStorage.GetString(AuthManager::AccessTokenKey); }

    QStringList announced;
};

TEST_F(Tokens, OutliveTheManager) {
    const QString token = Stored();
    // The new instance has nothing in memory, so the same token without any request proves that it
    // was read from storage.
    AuthManager::Reset();
    EXPECT_EQ(Await(Auth().GetAccessToken()), token);
    EXPECT_EQ(wire.Count(), 0);

    Await(Auth().RefreshToken());
    EXPECT_EQ(wire.Count(Token), 1);
    EXPECT_NE(Stored(), token);
}

TEST_F(Tokens, AreRefreshedOneCallerAtATimeEvenIfOneGivesUp) {
    int issued = 0;
    // Numbers the answers and delays each by a second, so that callers overlap and each token
    // shows which answer it came from.
    wire.Always(Token).Delay(1).Answer([&](const Wire::Request&) {
        const QString body = QString(R"({"access_token":"a%1","refresh_token":"r%1"})").arg(++issued);
        return Wire::Response::Reply(200, body.toUtf8());
    });
    const Routine first = scope.Run(Auth().RefreshToken());
    scope.Run(Auth().RefreshToken());
    scope.Run(Auth().RefreshToken());
    Advance(0.5);
    // Three callers are waiting, but only the first has sent its request.
    EXPECT_EQ(wire.Count(Token), 1);

    // Stopping the caller whose request is under way must not block the others.
    first.Stop();
    Advance(3);
    // Two tokens for the two callers that remain. The second of them sends r1, the refresh token
    // received just before, so they ran one after the other.
    EXPECT_EQ(announced, QStringList({"a1", "a2"}));
    EXPECT_EQ(wire.Last(Token).body, "grant_type=refresh_token&refresh_token=r1");
}

TEST_F(Tokens, ComeFromANewLoginWhenTheRefreshFails) {
    // Four ways for a refresh to fail: expired tokens, an error status, a reply without tokens,
    // and no reply at all.
    const Action failures[] = {
        [&] { server.ExpireTokens(true); },
        [&] { wire.Once(Token).Reply(503); },
        [&] { wire.Once(Token).Reply(200, "{}"); },
        [&] { wire.Once(Token).Hang(); },
    };
    for (const Action& fail : failures) {
        const QString old = Stored();
        fail();
        // The limit has to leave time for the hanging request to be given up and for the login
        // after it.
        Await(Auth().RefreshToken(), 21);
        EXPECT_TRUE(wire.Last(Token).body->startsWith("grant_type=password&username="));
        EXPECT_NE(Stored(), old);
    }
    // The event belongs to a successful refresh; tokens from a login are not announced.
    EXPECT_TRUE(announced.isEmpty());
}

TEST_F(Tokens, AFailedLoginReachesTheCallerAndAnalytics) {
    // Shows that the last response before the wrong password was a success, so the "Failed" below
    // comes from the new attempt.
    EXPECT_EQ(platform.analytics.Named("Network_Response").back().At("Response_Type"), "success");
    platform.protectedStorage.SetString("PASSWORD", "wrong");
    EXPECT_THROW(Await(Auth().GetToken()), ServiceApi::Exceptions::HttpClientErrorException);
    EXPECT_EQ(platform.analytics.Named("Network_Response").back().At("Response_Type"), "Failed");
}

TEST_F(Tokens, AreNeverSentToAServerWithoutThePinnedKey) {
    platform.http.certificate = "another server";
    const QString token = Stored();
    EXPECT_THROW(Await(Auth().RefreshToken()), Error);
    // The refused connection leaves the stored token as it was.
    EXPECT_EQ(Stored(), token);
}

} // namespace
