/*
 * Pictures the home page for new and seasoned players, the trophy road, and the pop-ups for news
 * and a new level. The player's record is changed before the game starts, so that it loads with
 * those values. Announcements and level-ups are pushed as server events while the game runs, and
 * the tests wait for their pop-ups.
 */
#include "devserver/stage/Stage.h"
#include "home/news/NewsPopUp.h"
#include "home/tab/HomePage.h"
#include "screens/LongData.h"
#include "shop/rewards/LevelUpPopUp.h"
#include "social/friends/FriendsService.h"
#include "social/road/LeagueItemControllers.h"
#include "social/road/LeaguePage.h"
#include "support/game/GameTest.h"

using DevServer::EventType;
using Tessaron::UI::HomePage;
using Tessaron::UI::LeagueItemController;

class HomeScreens : public LongData::Tour<GameTest> {};

TEST_F(HomeScreens, NewPlayer) {
    LaunchToMenu();
    Picture("home-new-player");
}

TEST_F(HomeScreens, SeasonedPlayerAndTrophyRoad) {
    SignIn();
    Me().avatar = "AVATAR_5";
    Me().xp = 520;
    Me().totalCups = 150;
    // The first two prizes count as taken, so the claim further down has to find a later one.
    Me().claims.roadPrizes = {1, 2};
    Launch();
    AwaitMenu();
    Menu().AchievmentNotif(true);
    Player::Tap(HomePage::Instance()->mXpStepsBtn);
    Picture("home-prize-waiting");

    // Changed before the league page is opened, so that the page is built with this neighbour, who
    // stands at 100 cups against the player's 150. The list must already hold at least three
    // entries.
    auto& neighbour = Tessaron::Server::FriendsService::Instance()->friendsInLeaguePage[2];
    neighbour.display_name = "شهرزادبانو";
    neighbour.avatarName = "AVATAR_3";
    neighbour.totalCups = 100;
    Player::Tap(HomePage::Instance()->mleagueBtn);
    Advance(1.5);
    Picture("road-start");
    // Position 1 is the end of the road and 0 its start. The step after it lets the page take up
    // the new position before the picture.
    Hub().LeaguePage->mScroller->SetVerticalNormalizedPosition(1);
    Step();
    Picture("road-end");

    Hub().LeaguePage->mScroller->SetVerticalNormalizedPosition(0);
    Step();
    const auto rows = Player::Seen<LeagueItemController>();
    // A row counts only if its claim button can be tapped at the current scroll position, hence
    // the return to the start first.
    const auto claimable = std::ranges::find_if(rows, [](auto* row) { return Player::CanTap(row->mClaimBtn); });
    // Stops the test when no row qualifies, as the end iterator must not be dereferenced below.
    ASSERT_NE(claimable, rows.end());
    Player::Tap((*claimable)->mClaimBtn);
    Advance(1);
    Picture("road-coins-claimed");
}

TEST_F(HomeScreens, EmptyRoad) {
    // Set before the launch, so that the game never receives a filled prize list.
    wire.Always("/prize-list").Reply(200, R"({"errorCode": 0, "results": []})");
    LaunchToMenu();
    Player::Tap(HomePage::Instance()->mleagueBtn);
    Advance(1);
    Picture("road-empty");
}

TEST_F(HomeScreens, Announcement) {
    LaunchToMenu();
    server.PushEvent(MyId(), EventType::Announcement, R"({"title": "فصل تازه آغاز شد", "url": "https://example.com",
        "message": "این هفته جام‌های بیشتری ببر و به صدر جدول برس. جایزه‌های ویژه منتظر سه نفر اول است!"})");
    ASSERT_TRUE(AdvanceUntil([] { return Hub().NewsPopUp.IsShowing(); }));
    Advance(1);
    Picture("home-announcement");
}

TEST_F(HomeScreens, LevelUp) {
    SignIn();
    Me().xp = 140;
    LaunchToMenu();
    // The event carries no data of its own; the experience was set before the launch.
    server.PushEvent(MyId(), EventType::LevelUp);
    ASSERT_TRUE(AdvanceUntil([] { return Hub().LevelUpPopUp.IsShowing(); }));
    Advance(2);
    Picture("home-level-up");
}
