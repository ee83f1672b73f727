/*
 * Pictures the leaderboard with players, without any, and after the end of a season. SetUp only
 * signs in and leaves the launch to each test, so that replies can be replaced before the first
 * request.
 */
#include "devserver/stage/Stage.h"
#include "screens/LongData.h"
#include "social/rankings/LeaderboardPage.h"
#include "support/game/GameTest.h"

namespace {

using namespace Tessaron::UI;

class RankingsScreens : public LongData::Tour<GameTest> {
protected:
    void SetUp() override { SignIn(); }

    void Shoot(const QString& name) {
        Advance(1.2);
        Picture(name);
    }
};

TEST_F(RankingsScreens, Boards) {
    LaunchToMenu();
    const LeaderboardPage& page = *LeaderboardPage::Instance();
    OpenTab(Menu().mLeaderboard);
    Shoot("rankings-season");
    Player::Tap(page.mXp->btn);
    Player::Tap(page.mXp->mNearMeBtn);
    Shoot("rankings-near-me");
}

TEST_F(RankingsScreens, Empty) {
    wire.Always("league-rewards").Reply(200, "[]");
    // An empty list inside a valid reply gives a board without rows rather than a failed request.
    wire.Always("/ranking/").Reply(200, R"({"results": {"rankings": []}})");
    LaunchToMenu();
    OpenTab(Menu().mLeaderboard);
    Shoot("rankings-empty");
}

TEST_F(RankingsScreens, EndOfSeason) {
    LaunchToMenu();
    server.Backstage().EndSeason();
    // The client learns of the end in its own time, so the test waits for the pop-up, and stops
    // here if it does not come.
    ASSERT_TRUE(AdvanceUntil([] { return Hub().EndSeasonPopUp.IsShowing(); }));
    Shoot("rankings-season-over");
}

} // namespace
