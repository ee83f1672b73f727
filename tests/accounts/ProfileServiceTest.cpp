/*
 * Runs the player's own profile record and avatar changes against the test server. SetUp signs a
 * player in; the tests then alter the account through Me() or script a reply on wire, await the
 * call, and check what the service cached, announced or reported to analytics.
 */
#include "accounts/profile/ProfileService.h"

#include "accounts/profile/UserProfileManager.h"
#include "server/config/GameConfigs.h"
#include "support/game/ServerTest.h"

using Tessaron::Server::UserProfileManager;
using Tessaron::Service::Profile::ProfileService;

namespace {

class OwnRecord : public ServerTest {
protected:
    void SetUp() override { avatarRoute = QString("/api/user/%1").arg(SignIn()); }

    static ProfileService& Player() { return *ProfileService::Instance(); }
    static void ChangeAvatar(const QString& code) { Await(UserProfileManager::Instance()->UpdateAvatar(code)); }

    QString avatarRoute;
};

TEST_F(OwnRecord, OnlyASuccessfulReloadReplacesItAndIsAnnounced) {
    std::vector<int> announced;
    Player().OnUserUpdate.Add(&scope, [&](const auto& record) { announced.push_back(record.coins); });
    Me().coins = 777;
    Await(Player().ReloadCurrentUserData());

    // The HTTP status is a success, so the error code in the body alone must make the reload throw
    // and leave the 777 in place.
    wire.Once("/api/user/info").Reply(200, R"({"errorCode":5})");
    EXPECT_THROW(Await(Player().ReloadCurrentUserData()), Error);
    EXPECT_EQ(Player().GetCoins(), 777);

    // This record has coins but no id: the player's id must stay and no announcement may follow.
    Player().UpdateCurrentUser({.coins = 1});
    EXPECT_EQ(Player().UserId(), Me().id);
    EXPECT_EQ(announced, std::vector{777});
}

TEST_F(OwnRecord, ALevelIncludesItsThreshold) {
    EXPECT_EQ(Player().GetUserLevel(5000), 1);
    GameConfigs::Instance()->XpLevels = {100, 300, 600};
    // A threshold is the last xp of its level: 100 is still level 1, 101 is level 2, and 601
    // passes all three thresholds for level 4.
    for (const auto& [xp, level] : {std::pair{0, 1}, {100, 1}, {101, 2}, {600, 3}, {601, 4}})
        EXPECT_EQ(Player().GetUserLevel(xp), level) << xp;
}

TEST_F(OwnRecord, TheSeasonIsStoredBeforeTheActionRuns) {
    std::size_t steps = 0;
    Await(Player().GetSeasonInfo([&] { steps = Player().SeasonInfo.value().dailyPrizeSteps.size(); }));
    EXPECT_EQ(steps, 7);
}

TEST_F(OwnRecord, AnAvatarChangeSurvivesAnExpiredToken) {
    server.ExpireTokens();
    ChangeAvatar("AVATAR_2");
    EXPECT_EQ(Me().avatar, "AVATAR_2");
    EXPECT_EQ(platform.analytics.Named("Change_Avatar").back(),
              TextMap({{"Old_Avatar", "AVATAR_1"}, {"New_Avatar", "AVATAR_2"}}));
}

TEST_F(OwnRecord, ARefusedAvatarChangeFailsAndIsNotReported) {
    wire.Always(avatarRoute).Reply(401);
    EXPECT_THROW(ChangeAvatar("AVATAR_2"), ServiceApi::Exceptions::UnauthorizedException);
    // The refused call is sent once more before the exception reaches the caller, hence two
    // requests.
    EXPECT_EQ(wire.Count(avatarRoute), 2);

    wire.Always(avatarRoute).Reply(200, R"({"errorCode":1})");
    EXPECT_THROW(ChangeAvatar("AVATAR_2"), Error);
    EXPECT_TRUE(platform.analytics.Named("Change_Avatar").empty());
}

} // namespace
