/*
 * Checks the cached player record behind Profile: which loading chain fills which part of it,
 * which replies may replace it, and when the caller's action runs. The server's account is changed
 * first, then a chain is awaited or given time with Advance, and the cache is compared with the
 * old and new values.
 */
#include "accounts/profile/Profile.h"

#include "accounts/profile/ProfileService.h"
#include "server/config/ConfigManager.h"
#include "support/game/RecordingHub.h"
#include "support/game/ServerTest.h"

using Tessaron::Server::ConfigManager;
using Tessaron::Service::Profile::ProfileService;

namespace {

class PlayerCache : public ServerTest {
protected:
    const int userId = SignIn();
    Profile& profile = *Profile::Instance();
    RecordingHub hub;
    int actionsRun = 0;
    const Action action = [this] { ++actionsRun; };
};

TEST_F(PlayerCache, EachChainLoadsOnlyWhatItPromises) {
    Me().coins = 1234;
    Await(profile.TutorialGetUserData(action, false));
    EXPECT_EQ(profile.GetCoinFormat(), "1,234");
    EXPECT_TRUE(profile.CanBuy(1234));
    EXPECT_FALSE(profile.CanBuy(1235));
    EXPECT_TRUE(ConfigManager::Instance()->GameConfigs.empty());

    Me().coins = 5;
    // Given an action, the chain stops after the configs, so the cache keeps 1,234 although the
    // server has 5. Without one it goes on to load the user.
    Await(profile.GetGameConfigs(action));
    EXPECT_FALSE(ConfigManager::Instance()->GameConfigs.empty());
    EXPECT_EQ(profile.GetCoinFormat(), "1,234");
    Await(profile.GetGameConfigs());
    EXPECT_EQ(profile.GetCoinFormat(), "5");

    wire.Once("/user/info").Reply(500);
    EXPECT_THROW(Await(profile.GetUserData(action)), Error);
    // The tutorial chain and the configs chain each ran it once; the failed load did not.
    EXPECT_EQ(actionsRun, 2);
}

TEST_F(PlayerCache, OnlyAReplyWithARecordReplacesTheCachedOne) {
    profile.SetUserData(Json::Parse(R"({"errorCode":0,"results":{"id":5,"coins":77}})"));
    for (const char* reply : {"null", R"({"errorCode":111})", R"({"results":{}})", R"({"results":"ok"})"}) {
        profile.SetUserData(Json::Parse(reply));
        EXPECT_EQ(ProfileService::Instance()->GetCoins(), 77) << reply;
    }
}

TEST_F(PlayerCache, MedalsCountFromZeroAndSurviveAReplyWithoutThem) {
    EXPECT_EQ(profile.GetTotalWins(), 0);
    server.BookMatch(userId, false);
    server.BookMatch(userId, true);
    server.BookMatch(userId, true);
    profile.GetMedalsFromServer(action);
    Advance(1);

    wire.Once("/medals").Reply(200, R"({"errorCode":1})");
    profile.GetMedalsFromServer(action);
    Advance(1);
    // Nobody awaits this call, so the failed medals reply turns up among the unobserved errors,
    // and the counts of the first reply stay.
    EXPECT_EQ(TakeUnobserved().size(), 1);
    EXPECT_EQ(actionsRun, 1);
    EXPECT_EQ(profile.GetTotalWins(), 2);
    EXPECT_EQ(profile.GetTotalLoses(), 1);
    EXPECT_FALSE(profile.GetWinGameSteps().empty());
    EXPECT_FALSE(profile.GetRareWordSteps().empty());
}

TEST_F(PlayerCache, TheLogIsAnnouncedAtOnceAndUploaded) {
    profile.SendLog(action);
    EXPECT_EQ(hub.shown, QStringList{"LogSent"});
    Advance(1);
    EXPECT_EQ(actionsRun, 1);
    EXPECT_TRUE(server.LastSupportLog().contains("User ID : " + QString::number(userId)));
}

} // namespace
