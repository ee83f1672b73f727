/*
 * Plays the app from the menu as a signed-in player and checks that prizes are paid out and that
 * the pointing hands lead to the right tabs. A test usually writes the account's state through
 * Me(), relaunches so that the app loads it, and then taps what is on screen. The outcome is
 * compared in several places: the texts shown, the account on the simulated server, the analytics
 * and the sounds. Claims of a level-up go through one helper that waits for the pop-up, because it
 * follows an event and not a tap.
 */
#include "foundation/text/Localize.h"
#include "foundation/text/StringHelper.h"
#include "home/cosmetics/AvatarsRefrence.h"
#include "home/tab/HomePage.h"
#include "shop/rewards/LevelUpPopUp.h"
#include "social/road/LeaguePage.h"
#include "support/game/MatchGameTest.h"

using namespace Tessaron::UI;

namespace {

/// A player who has seen none of the pointing hands yet.
class PrizesJourney : public MatchGameTest {
protected:
    void SetUp() override { SignIn(); }

    // Needed after a change to Me() that the app should know from its start, since the running app
    // may still hold the older values.
    void Relaunch() {
        Restart();
        AwaitMenu();
    }

    static HomePage& Home() { return *HomePage::Instance(); }
    static Node* RoadHand() { return Hub().inGameTutorial->mHomePageTutorial->mHand; }
    static Node* FooterHand() { return Hub().inGameTutorial->mFooterTutorialClass->mHand; }

    // Looks only through the rows that are on screen now and searches anew on each call. A missing
    // row throws, so the test stops there and never taps a null button.
    static Button* ClaimButton(int prizeId) {
        for (LeagueItem* row : Player::Seen<LeagueItem>()) {
            if (row->item.id == prizeId)
                return row->mClaimBtn;
        }
        throw std::runtime_error("The prize is not on screen");
    }

    /// The hand is over the tab's button, nothing else takes a tap, and tapping it opens the tab.
    static void FollowFooterHand(const MenuCategory* tab) {
        // A fatal assertion in a helper leaves only the helper, so the calling test goes on after
        // this fails.
        ASSERT_TRUE(Player::CanSee(FooterHand()));
        EXPECT_EQ(Player::ItemAt(FooterHand()->WorldPosition()), tab->btn);
        // Compares the whole list, so one more tappable button fails it as surely as a missing
        // one.
        EXPECT_EQ(Player::TappableButtons(), std::vector{tab->btn});
        OpenTab(tab);
        EXPECT_FALSE(Player::CanSee(FooterHand()));
        EXPECT_EQ(Menu().lastSelectedCat, tab);
    }

    void ClaimLevelUp() {
        // The pop-up opens some time after the event, so this waits for its button to take a tap
        // instead of counting seconds.
        ASSERT_TRUE(AdvanceUntil([] { return Player::CanTap(Hub().LevelUpPopUp->mClaimBtn); }));
        Player::Tap(Hub().LevelUpPopUp->mClaimBtn);
        Advance(1);
    }
};

TEST_F(PrizesJourney, AHandLeadsToTheRoadWhereCoinsAndAnAvatarAreClaimed) {
    Me().totalCups = 260;
    // With the first four claimed, prizes 5 and 6 are the next ones that this test claims.
    Me().claims.roadPrizes = {1, 2, 3, 4};
    Me().coins = 1000;
    Relaunch();
    ASSERT_TRUE(Player::CanSee(RoadHand()));
    Player::TapAt(RoadHand()->WorldPosition());
    Advance(1.2);

    Player::Tap(ClaimButton(5));
    Advance(1);
    EXPECT_TRUE(Player::Sees(Localize("MESSAGE_SHOP_COINS_RECEIVED", {{"Coins", "150"}}), Hub().GameMessagePopUp));
    Advance(1);
    // 1000 coins and the prize of 150 make 1150, which the home page later shows as 1,150.
    EXPECT_EQ(Me().coins, 1150);
    EXPECT_FALSE(ClaimButton(5)->Interactable());
    EXPECT_EQ(platform.audio.TimesHeard("CollectCoins"), 1);

    Player::Tap(ClaimButton(6));
    Advance(2);
    EXPECT_EQ(wire.LastBody("/orders/add"), Json::Parse(R"({"item": "AVATAR_22", "purchaseType": "PRIZE"})"));
    EXPECT_TRUE(AvatarsRefrence::Instance()->GetAvatarItem("AVATAR_22")->bought);
    EXPECT_TRUE(Player::Sees("آواتار", Hub().AchievmentRecievedAnimate.base));
    Player::TapKey("TITLE_UI_CLAIM");
    // The blank at the end of each reward text belongs to the expected value.
    EXPECT_EQ(platform.analytics.Named("Trophy_Road_Reward_Claim"),
              (std::vector<TextMap>{{{"Reward_Step", "5"}, {"Reward", "Coin : 150 "}},
                                    {{"Reward_Step", "6"}, {"Reward", "Avatar : AVATAR_22 "}}}));

    Player::Tap(Hub().LeaguePage->backBtn);
    Advance(1);
    EXPECT_TRUE(Player::Sees("1,150", &Home()));
    EXPECT_DOUBLE_EQ(Home().mLeaguSlider->FillAmount(), 0.1);
    EXPECT_FALSE(Player::CanSee(RoadHand()));

    // The shine tells that there is something to claim again, while the hand stays away because it
    // was followed before the relaunch.
    Me().totalCups = 400;
    Relaunch();
    EXPECT_TRUE(Player::CanSee(Home().mLeagueShine));
    EXPECT_FALSE(Player::CanSee(RoadHand())) << "it shows once";
}

TEST_F(PrizesJourney, ALevelUpPaysAndTheFirstOneLeadsToTheProfile) {
    Me().xp = 40;
    Relaunch();
    StartMatch();
    WinMatch();
    LeaveResult();
    // Set after the match, so that whatever the match paid does not count: 1000 and the 50 of the
    // level-up give the 1,050 below.
    Me().coins = 1000;
    ClaimLevelUp();
    EXPECT_TRUE(Player::Sees("1,050", &Home()));
    EXPECT_EQ(platform.analytics.Named("Level_Up_Claim"), (std::vector<TextMap>{{{"Rewarded_Coin", "50"}}}));
    FollowFooterHand(Menu().mProfile);

    // A second level-up pays another 50, from 1050 to 1100, but must not bring the hand back.
    server.PushEvent(MyId(), DevServer::EventType::LevelUp);
    ClaimLevelUp();
    EXPECT_EQ(Me().coins, 1100);
    EXPECT_FALSE(Player::CanSee(FooterHand()));
}

// The server books a claim whatever becomes of its answer, so the coins on screen follow the server's record.
TEST_F(PrizesJourney, ALevelUpClaimShowsTheCoinsTheServerBookedWhateverTheAnswer) {
    constexpr auto Route = "/give-levelup-prize/";
    const auto refuseAs = [](const Json& code, const QString& message) {
        // Captures by copy, as the returned function runs long after the arguments of refuseAs are
        // gone.
        return [=](Json& body) {
            body.Set("errorCode", code);
            body.Set("message", message);
            body.Set("results", nullptr);
        };
    };
    const struct {
        const char* name;
        std::function<void(Wire&)> breakLine;
        // True where the player must be told that the claim does not apply and the analytics must
        // not count it. The coins have to match the server either way.
        bool refused;
    } cases[] = {
        {"AnswerLostAndTheRetryRefused", [](Wire& wire) { wire.Once(Route).DropAnswer(); }, true},
        {"AnswerLostAndTheRetryRefusedInOtherWords",
         [&](Wire& wire) {
             wire.Once(Route).Edit(refuseAs(111, "already claimed"));
             wire.Once(Route).DropAnswer();
         },
         true},
        {"RefusedWithTheCodeAsText", [&](Wire& wire) { wire.Once(Route).Edit(refuseAs("103", "")); }, true},
        {"GrantedWithoutTheRecord",
         [](Wire& wire) { wire.Once(Route).Edit([](Json& body) { body.Set("results", nullptr); }); }, false},
    };
    Me().coins = 1000;
    Relaunch();
    for (const auto& [name, breakLine, refused] : cases) {
        SCOPED_TRACE(name);
        // The app runs on through all the cases, so each one compares with the count from before
        // it: one more if granted, none if refused.
        const std::size_t claimsTold = platform.analytics.Named("Level_Up_Claim").size();
        server.PushEvent(MyId(), DevServer::EventType::LevelUp);
        // The rule has to be in place before the claim is tapped, since it applies to the next
        // request on that route.
        breakLine(wire);
        ClaimLevelUp();
        ASSERT_TRUE(AdvanceUntil([] { return !Hub().LevelUpPopUp->IsShowing(); }));
        Advance(1);
        EXPECT_TRUE(Player::Sees(Helpers::StringHelper::MoneyFormat(Me().coins), &Home()));
        EXPECT_EQ(Player::SeesKey("ERROR_COMMON_NOT_APPLICABLE"), refused);
        EXPECT_EQ(platform.analytics.Named("Level_Up_Claim").size(), claimsTold + (refused ? 0 : 1));
        EXPECT_FALSE(Hub().mLoadingPopUp->IsShowing());
        // Gives this case's message time to go, so that the next case does not see it and take it
        // for its own.
        Advance(3);
    }
    // The server books 50 in each of the four cases, the refused ones included, which makes 1200.
    EXPECT_EQ(Me().coins, 1000 + 4 * 50);
}

TEST_F(PrizesJourney, AfterTheTenthMatchAHandLeadsToTheFriends) {
    // The count starts at 8, so the three matches below are the ninth, tenth and eleventh, and
    // only the tenth may bring the hand.
    platform.preferences.SetInt(UIManager::GameFinishCounterKey, 8);
    Relaunch();
    for (const int match : {9, 10, 11}) {
        SCOPED_TRACE(match);
        StartMatch();
        GiveUpMatch();
        LeaveResult();
        if (match == 10) {
            // A second loss in a row also offers the video on how to play.
            Player::TapKey("TITLE_RESULT_CLOSE");
            Advance(1);
            FollowFooterHand(Menu().mFriends);
            Relaunch();
        }
        EXPECT_FALSE(Player::CanSee(FooterHand()));
    }
}

} // namespace
