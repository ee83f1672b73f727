/*
 * Plays the home page of the running game as a player would, by tapping buttons and reading what
 * is on screen. Tests set up the account on the test server and any special replies on the wire,
 * then launch to the menu, so that the page loads that state. From there they check the player's
 * figures, the bar with the next prize, the way from the play button to matchmaking, and that the
 * loading overlay goes away after success and failure alike. Most of the waiting is done by
 * advancing game time.
 */
#include "home/tab/HomePage.h"

#include "devserver/stage/Stage.h"
#include "foundation/text/StringHelper.h"
#include "match/matchmaking/MatchMakingPopUp.h"
#include "support/game/GameTest.h"

using Tessaron::UI::HomePage;

namespace {

class HomePageTest : public GameTest {
protected:
    static HomePage& Home() { return *HomePage::Instance(); }
    static bool IsBusy() { return Hub().mLoadingPopUp->IsShowing(); }
    // Gives false if the popup has not opened within the limit, so it serves for both outcomes.
    static bool ReachesMatchMaking() {
        return AdvanceUntil([] { return Hub().matchMakingPopUp.IsShowing(); }, 3);
    }

    // The game is killed and launched anew, because the page has to load the changed cups and
    // claims from the server. This lets one test go through several accounts states in a loop.
    void LaunchWithRoad(int totalCups, std::set<int> claimed) {
        Me().totalCups = totalCups;
        Me().claims.roadPrizes = std::move(claimed);
        Kill();
        LaunchToMenu();
    }
};

TEST_F(HomePageTest, ShowsThePlayerAndTogglesTheExperience) {
    SignIn();
    Me().name = "شهرزاد";
    Me().coins = 12450;
    Me().cups = 7;
    Me().totalCups = 150;
    Me().xp = 520;
    Me().avatar = "AVATAR_5";
    LaunchToMenu();

    // The texts hold 150, the total cups, and the coins with their thousands grouped. The 7
    // current cups are not among the texts asked for.
    EXPECT_THAT(Player::SeenTexts(&Home()), testing::IsSupersetOf({"شهرزاد", "12,450", "150", "5"}));
    EXPECT_TRUE(Home().mAvatarImg->Sprite().contains("AVATAR_5"));
    Player::Tap(Home().mXpStepsBtn);
    EXPECT_TRUE(Player::Sees(Helpers::StringHelper::FractionFormat(520, 600)));
    Player::Tap(Home().mXpStepsBtn);
    EXPECT_FALSE(Player::Sees(Helpers::StringHelper::FractionFormat(520, 600)));
}

TEST_F(HomePageTest, TheRoadBarShowsTheNextPrizeAndPulsesWhenItIsReached) {
    struct Case {
        int cups;
        std::set<int> claimed;
        double fill;
        // Points to the member that holds the expected icon, not to an element, because every
        // launch in the loop is followed by a fresh look at the page. Null means that no icon may
        // show.
        Node* HomePage::*icon;
    };
    // With 10 cups and nothing claimed the bar is half full. With 70 cups and prize 1 claimed the
    // next prize is already reached, so the bar is full. With all 13 claimed the bar is full too,
    // but there is no prize left to picture.
    const Case cases[] = {
        {10, {}, 0.5, &HomePage::mLeaguePrizeIcon},
        {70, {1}, 1, &HomePage::emojiPrizeIcon},
        {90, {1, 2, 3}, 0.25, &HomePage::mLeaguePrizeChatIcon},
        {5000, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 1, nullptr},
    };
    SignIn();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.cups);
        LaunchWithRoad(each.cups, each.claimed);
        EXPECT_DOUBLE_EQ(Home().mLeaguSlider->FillAmount(), each.fill);
        EXPECT_EQ(Player::CanSee(Home().mLeagueShine), each.fill == 1);
        // The pulse shows as a height scale below 1, expected just when the bar is full, together
        // with the shine.
        EXPECT_EQ(Home().mleagueBtn->LocalScale().y() < 1, each.fill == 1);
        for (auto icon : {&HomePage::mLeaguePrizeIcon, &HomePage::emojiPrizeIcon, &HomePage::mLeaguePrizeChatIcon})
            EXPECT_EQ(Player::CanSee(Home().*icon), icon == each.icon);
        EXPECT_FALSE(Player::CanSee(Home().mLeaguePrizeAvatarIcon));
    }
}

TEST_F(HomePageTest, TheNextPrizeWaitsForALateRoad) {
    SignIn();
    // The delay must be set before the launch, since the list is fetched on the way to the menu or
    // soon after. Until it arrives the whole prize area stays hidden, instead of showing a wrong
    // prize.
    wire.Once("/prize-list").Delay(12);
    LaunchWithRoad(200, {1, 2, 3, 4, 5});
    EXPECT_FALSE(Player::CanSee(Home().mPrizeRoot));

    ASSERT_TRUE(AdvanceUntil([] { return Player::CanSee(Home().mLeaguePrizeAvatarIcon); }));
    EXPECT_TRUE(Home().mLeaguePrizeAvatarIcon->Sprite().contains("AVATAR_22"));
}

TEST_F(HomePageTest, PlayStartsOneGameHoweverOftenItIsTapped) {
    LaunchToMenu();
    // The place is read once and then tapped again and again until matchmaking opens, even when
    // something else has come to lie over the button.
    const QVector3D play = Home().mstartBtn->WorldPosition();
    ASSERT_TRUE(AdvanceUntil([&] {
        Player::TapAt(play);
        return Hub().matchMakingPopUp.IsShowing();
    }));

    // However many taps were made, the server saw one request, and the popup belongs to the very
    // match that the server created.
    EXPECT_EQ(wire.Count("/start_game"), 1);
    EXPECT_EQ(Hub().matchMakingPopUp->mGameId, server.Backstage().MatchOf(MyId()).id);
    Advance(1);
    EXPECT_FALSE(Menu().IsShowing());
    EXPECT_FALSE(IsBusy());
}

TEST_F(HomePageTest, AFailedStartSaysSoAndCanBeTriedAgain) {
    // An error code of its own gets its own message. A code of 0 is not enough for success: a
    // reply without results, or with results that lack a game and players, must end in the general
    // error.
    const std::pair<QString, QString> cases[] = {
        {R"({"errorCode": 7})", "MESSAGE_GAME_LOCKED"},
        {R"({"errorCode": 0})", "ERROR_COMMON_GENERAL"},
        {R"({"errorCode": 0, "results": {"players": []}})", "ERROR_COMMON_GENERAL"},
    };
    LaunchToMenu();
    for (const auto& [reply, message] : cases) {
        SCOPED_TRACE(reply.toStdString());
        wire.Once("/start_game").Reply(200, reply);
        Player::Tap(Home().mstartBtn);
        Advance(1);
        EXPECT_TRUE(Player::SeesKey(message));
        EXPECT_FALSE(ReachesMatchMaking());
        EXPECT_FALSE(IsBusy());
    }
    // The replies above were good for one request each, so this tap reaches the server's normal
    // answer.
    Player::Tap(Home().mstartBtn);
    EXPECT_TRUE(ReachesMatchMaking());
}

TEST_F(HomePageTest, WarnsWhenTheGameBelongsToSomebodyElse) {
    LaunchToMenu();
    // The player list holds just the user 4242, not the player signed in, and the warning has to
    // name that user.
    wire.Once("/start_game").Reply(200, R"({"errorCode": 0, "results": {"id": 9, "players": [{"userId": 4242}]}})");
    Player::Tap(Home().mstartBtn);
    ASSERT_TRUE(AdvanceUntil([] { return Hub().WarningPopUp.IsShowing(); }));
    Advance(0.3);
    EXPECT_TRUE(Player::Sees("4242", Hub().WarningPopUp.base));
}

TEST_F(HomePageTest, TheShieldVideoComesBeforeTheFirstMatchAtItsLevelOnly) {
    SignIn();
    // These points put the player at the level where the video is due. It takes the place of the
    // match on the first tap; after the restart the same tap goes straight to matchmaking, so
    // having seen it must outlast the run.
    Me().xp = 140;
    LaunchToMenu();
    Player::Tap(Home().mstartBtn);
    EXPECT_FALSE(ReachesMatchMaking());
    EXPECT_TRUE(Hub().videoPopUp.IsShowing());

    Restart();
    AwaitMenu();
    Player::Tap(Home().mstartBtn);
    EXPECT_TRUE(ReachesMatchMaking());
}

TEST_F(HomePageTest, TheOverlayGoesAfterAGarbledHistoryAndOnceTheHelpShows) {
    LaunchToMenu();
    // The reply cannot be read, yet the overlay raised by the tap has to be taken down again, or
    // the page would stay blocked.
    wire.Once("/lastGames").Garble();
    Player::Tap(Home().mGameHistroyBtn);
    EXPECT_TRUE(IsBusy());
    Advance(2);
    EXPECT_FALSE(IsBusy());

    Player::Tap(Home().header->mInfoBtn);
    Advance(2);
    EXPECT_TRUE(Hub().mInfoPopUp.IsShowing());
    EXPECT_FALSE(IsBusy());
}

} // namespace
