/*
 * Plays the prize road from the player's side: replies from the test server fill the page, a tap
 * on a row's claim button starts a claim, and the checks read the rows, the messages shown and
 * whether the emoji is owned. The fixture sets 45 cups before any launch, and that number decides
 * which rows can be claimed. Rules on the wire break chosen requests, so a claim can be followed
 * through refusals, garbled replies, silence and a restart.
 */
#include "social/road/LeaguePage.h"

#include "home/cosmetics/EmojiesRefrence.h"
#include "home/tab/HomePage.h"
#include "social/friends/FriendsService.h"
#include "support/game/GameTest.h"

using namespace Tessaron::UI;

namespace {

class LeaguePageTest : public GameTest {
protected:
    void SetUp() override {
        SignIn();
        Me().totalCups = 45;
    }

    static void OpenRoad() {
        Player::Tap(HomePage::Instance()->mleagueBtn);
        Advance(1.2);
    }

    /// By prize id.
    static std::map<int, LeagueItem*> Rows() {
        std::map<int, LeagueItem*> rows;
        for (Node* child : Hub().LeaguePage->origin->Children()) {
            // Children that are no rows and rows that are switched off are left out, so at()
            // throws for a prize without an active row.
            if (auto* row = qobject_cast<LeagueItem*>(child); row && row->ActiveSelf())
                rows[row->item.id] = row;
        }
        return rows;
    }

    static bool OwnsEmoji() { return EmojiesRefrence::Instance()->GetEmojiItemByName("EMOJI_14")->bought; }
};

TEST_F(LeaguePageTest, FitsALongRoadLeavesGapsAndScrollsToThePlayer) {
    Json prizes = Json::Array();
    // Each id doubles as the cup step. With 45 cups, 0 to 43 are used, 44 and 45 are open, and 46
    // is out of reach.
    for (int id = 0; id < 60; ++id)
        prizes.Append(Json::Object({{"id", id}, {"cupStep", id}, {"type", id == 2 ? 2 : 1}, {"used", id < 44}}));
    wire.Always("/prize-list").Reply(200, Json::Object({{"results", prizes}}).Dump());
    LaunchToMenu();
    Tessaron::Server::FriendsService::Instance()->friendsInLeaguePage[45].totalCups = 45;
    OpenRoad();

    auto rows = Rows();
    EXPECT_EQ(rows.size(), 59U);
    // Prize 2, the one of type 2, has no row but keeps its place: two steps of 400 lie between
    // rows 1 and 3.
    EXPECT_FLOAT_EQ(rows.at(3)->LocalPosition().y() - rows.at(1)->LocalPosition().y(), 800);
    EXPECT_TRUE(Player::CanTap(rows.at(45)->mClaimBtn));
    EXPECT_FALSE(rows.at(43)->mClaimBtn->Interactable());
    EXPECT_FALSE(rows.at(46)->mClaimBtn->Interactable());
    const auto markers = Player::Seen<FriendInRoadItemController>();
    ASSERT_EQ(markers.size(), 1U);
    EXPECT_NEAR(markers[0]->WorldPosition().y(), rows.at(45)->WorldPosition().y(), 1);
    // Step 44 is the first unclaimed prize, not the highest one reached, which is 45.
    EXPECT_EQ(platform.analytics.Named("Trophy_Road_Click").at(0),
              (TextMap{{"Has_Reward_To_Claim", "True"}, {"Reward_Step", "44"}}));

    Hub().LeaguePage->mScroller->SetVerticalNormalizedPosition(1);
    EXPECT_TRUE(Player::CanSee(rows.at(59)->mClaimBtn));
    Player::PressBack();
    Advance(1);
    EXPECT_TRUE(Player::CanTap(HomePage::Instance()->mstartBtn));
}

TEST_F(LeaguePageTest, OnlyAnOrderThatIsNotRefusedUnlocksTheItem) {
    struct Case {
        int errorCode;
        const char* message;
        bool owned;
    };
    // The case that grants the emoji must come last, as ownership stays and would fail the checks
    // of the refused orders.
    const Case cases[] = {{103, "ERROR_COMMON_NOT_APPLICABLE", false},
                          {101, "ERROR_COMMON_INSUFFICIENT_COIN", false},
                          {111, "MESSAGE_FRIENDS_EXISTS_IN_LIST", true}};
    LaunchToMenu();
    OpenRoad();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.errorCode);
        wire.Once("/orders/add").Reply(200, QString(R"({"errorCode": %1})").arg(each.errorCode));
        Player::Tap(Rows().at(2)->mClaimBtn);
        Advance(1);
        EXPECT_TRUE(Player::SeesKey(each.message));
        EXPECT_EQ(OwnsEmoji(), each.owned);
        EXPECT_FALSE(Hub().AchievmentRecievedAnimate.IsShowing());
        Advance(3);
    }
}

TEST_F(LeaguePageTest, AClaimThatBreaksAtAnyStepFreesTheScreenAndCanBeFinished) {
    LaunchToMenu();
    OpenRoad();
    for (const char* step : {"/give-prize", "/prize-list", "/user/info", "/orders/add"}) {
        SCOPED_TRACE(step);
        // The rule is used up by one request, so each round breaks at its own step and the last
        // tap below meets none.
        wire.Once(step).Garble();
        Player::Tap(Rows().at(2)->mClaimBtn);
        Advance(2);
        EXPECT_FALSE(Hub().mLoadingPopUp->IsShowing());
        EXPECT_FALSE(OwnsEmoji());
    }
    Player::Tap(Rows().at(2)->mClaimBtn);
    Advance(2);
    EXPECT_TRUE(OwnsEmoji());
}

TEST_F(LeaguePageTest, AClaimedPrizeWhoseOrderGetsNoAnswerArrivesAtTheNextStart) {
    LaunchToMenu();
    OpenRoad();
    wire.Always("/orders/add").Reply(500);
    Player::Tap(Rows().at(2)->mClaimBtn);
    Advance(5);
    EXPECT_FALSE(OwnsEmoji());
    const int tries = wire.Count("/orders/add");

    // The rules go before the next start so that the server itself answers the repeated order. The
    // count of requests is kept, which the sum at the end relies on.
    wire.ClearRules();
    Kill();
    LaunchToMenu();
    ASSERT_TRUE(AdvanceUntil([] { return Hub().AchievmentRecievedAnimate.IsShowing(); }));
    EXPECT_TRUE(OwnsEmoji());
    EXPECT_TRUE(Me().items.contains("EMOJI_14"));

    Restart();
    AwaitMenu();
    Advance(2);
    EXPECT_EQ(wire.Count("/orders/add"), tries + 1) << "one at the next start, and none after";
}

} // namespace
