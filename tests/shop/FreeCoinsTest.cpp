/*
 * Claims the free gifts, which are video coins, the daily prize and the rewards for joining
 * networks, and checks that each is paid by the server's rules. A test launches to the gifts page,
 * taps a row, plays out the ad or lets time pass, and then compares the balance, messages and
 * reported events. The player's claims on the server decide what is paid, and the page can be
 * behind them.
 */
#include "foundation/text/Localize.h"
#include "home/tab/HomePage.h"
#include "shop/rewards/DailyRewardPopUp.h"
#include "shop/rewards/FreeCoinPopUp.h"
#include "support/game/ShopTest.h"

using namespace Player;
using Tessaron::UI::FreeCoinPopUp;

namespace {

class FreeCoins : public ShopTest {
protected:
    void SetUp() override {
        SignIn();
        // Starts at zero so that the balance equals what the gifts paid.
        Me().coins = 0;
    }

    void LaunchToGifts() {
        LaunchToMenu();
        OpenGifts();
    }

    static FreeCoinPopUp& Gifts() { return *Hub().FreeCoinPopUp.get(); }
    static Button* Day(int index) { return Hub().DailyRewardPopUp->items[index]->mBtn; }
    int Reported(const QString& event) const { return static_cast<int>(platform.analytics.Named(event).size()); }
    qint64 Now() const { return platform.clock.Now().toMSecsSinceEpoch(); }
};

TEST_F(FreeCoins, OnlyAVideoWatchedToItsEndPaysAndThenOnceInThreeHours) {
    LaunchToGifts();
    // Three ways to get no reward: no video to show, a video closed early and one that fails. None
    // of them may reach the server.
    platform.ads.hasVideos = false;
    Tap(Gifts().mFreeCoin->btn);
    EXPECT_TRUE(IsTold("ERROR_ADS_ERROR"));
    platform.ads.hasVideos = true;
    Tap(Gifts().mFreeCoin->btn);
    platform.ads.CloseEarly();
    Tap(Gifts().mFreeCoin->btn);
    platform.ads.Fail("no fill");
    Settle();
    EXPECT_EQ(wire.Count("/coin/video"), 0);

    Tap(Gifts().mFreeCoin->btn);
    platform.ads.Finish();
    // Raises the closing event once more for a video that has already paid. The count must stay at
    // one claim.
    platform.ads.OnRewardedClosed.Raise(settings.ads.placementId, true);
    Advance(0.9);
    EXPECT_EQ(wire.Count("/coin/video"), 1);
    EXPECT_EQ(Balance(), 25);
    EXPECT_TRUE(Sees(Localize("MESSAGE_SHOP_COINS_RECEIVED", {{"Coins", "25"}}), Hub().GameMessagePopUp));
    for (const char* event : {"No_Ad_Loaded", "AD_Not_Completely_Watched", "AD_Unavailable", "AD_Free_Coin"})
        EXPECT_EQ(Reported(event), 1) << event;

    Kill();
    // Puts the device's clock a day out. The wait must still read just under three hours, so it
    // cannot depend on that clock.
    platform.clock.deviceError = 86400;
    LaunchToGifts();
    EXPECT_TRUE(Gifts().mFreeCoin->timerTxt->GetText().startsWith("02:59:"));
    EXPECT_FALSE(CanTap(Gifts().mFreeCoin->btn));
    platform.clock.Jump(3 * 3600);
    // Lets the row's timer tick once after the jump and open the row.
    Advance(1.1);
    EXPECT_TRUE(CanTap(Gifts().mFreeCoin->btn));
}

TEST_F(FreeCoins, AVideoRewardGrantedWithoutTheRecordStillShowsAndTellsTheCoins) {
    LaunchToGifts();
    // The reply succeeds but has no record, so the 25 coins shown cannot come from its results.
    wire.Once("/coin/video").Edit([](Json& body) { body.Set("results", nullptr); });
    Tap(Gifts().mFreeCoin->btn);
    platform.ads.Finish();
    platform.ads.OnRewardedClosed.Raise(settings.ads.placementId, true);
    Advance(1.5);
    EXPECT_EQ(Balance(), 25);
    EXPECT_TRUE(Sees(Localize("MESSAGE_SHOP_COINS_RECEIVED", {{"Coins", "25"}}), Hub().GameMessagePopUp));
    EXPECT_FALSE(Hub().mLoadingPopUp->IsShowing());
}

TEST_F(FreeCoins, NoVideoShowsUnlessTheConfigurationAllowsIt) {
    server.SetConfiguration("PROPERTY_VIDEO_ADS_PROVIDER", "[]");
    LaunchToGifts();
    Tap(Gifts().mFreeCoin->btn);
    EXPECT_EQ(platform.ads.shownCount, 0);
}

TEST_F(FreeCoins, TheDailyPrizeIsClaimedAndThenAFullDayAway) {
    Me().claims.dailyPrizeStep = 2;
    LaunchToGifts();
    EXPECT_EQ(Gifts().mDaily->coinTxt->GetText(), "40");
    // Separates the claim from the launch. A day counted from the launch would read below 23:59:45
    // after the claim and fail the check for 23:59:5.
    Advance(15);
    Tap(Gifts().mDaily->btn);
    Advance(1);
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(CanTap(Day(day)), day == 2) << day;
    Tap(Day(2));
    Advance(1.5);
    EXPECT_EQ(Balance(), 40);
    EXPECT_EQ(platform.analytics.Named("Daily_Reward_Claim").at(0).At("Day_Of_Reward"), "2");
    EXPECT_TRUE(CanSee(Gifts().mDaily->timerTxt));
    EXPECT_TRUE(Gifts().mDaily->timerTxt->GetText().startsWith("23:59:5"));

    PressBack();
    Advance(1);
    EXPECT_TRUE(CanTap(Menu().mHome->home->mGiftBtn));
    // Four gifts less the daily one just claimed.
    EXPECT_EQ(Menu().mHome->home->mGiftTxt->GetText(), "3");
}

TEST_F(FreeCoins, RefusedClaimsAreNotCelebrated) {
    LaunchToGifts();
    // Set after the launch, so the page still offers both gifts while the server already refuses
    // them.
    Me().claims.lastVideoCoinsAt = Me().claims.lastDailyPrizeAt = Now();
    Tap(Gifts().mFreeCoin->btn);
    platform.ads.Finish();
    EXPECT_TRUE(IsTold("ERROR_COMMON_NOT_APPLICABLE"));
    // A refused claim must not store a time, or the player would wait three hours for nothing.
    EXPECT_FALSE(platform.preferences.HasKey(FreeCoinPopUp::TimeKey));
    Settle();

    Tap(Gifts().mDaily->btn);
    Tap(Day(0));
    EXPECT_TRUE(IsTold("ERROR_COMMON_NOT_APPLICABLE"));
    Settle();
    EXPECT_TRUE(CanSee(Gifts().mDaily->timerTxt));
    EXPECT_EQ(Reported("AD_Free_Coin") + Reported("Daily_Reward_Claim"), 0);
    EXPECT_EQ(platform.audio.TimesHeard("CollectCoins"), 0) << "no reward particles";
}

TEST_F(FreeCoins, EachNetworkPaysOnce) {
    Me().claims.gifts = {"instagram"};
    LaunchToGifts();
    // The page does not know yet that one network is already claimed, so it counts four open
    // gifts. The tap finds out, ticks the row and opens no page.
    EXPECT_EQ(Gifts().NotifCount(), 4);
    Tap(Gifts().mJoinInstagram->btn);
    Settle();
    EXPECT_TRUE(CanSee(Gifts().mJoinInstagram->tickPnl));
    EXPECT_TRUE(platform.device.openedUrls.isEmpty());

    Tap(Gifts().mJoinTelegram->btn);
    Settle();
    EXPECT_FALSE(CanTap(Gifts().mJoinTelegram->btn));
    EXPECT_EQ(platform.device.openedUrls.size(), 1);
    EXPECT_EQ(Balance(), 50);
    // Both networks are done, which leaves the video and the daily prize. The 50 coins come from
    // the second network alone.
    EXPECT_EQ(Gifts().NotifCount(), 2);
}

TEST_F(FreeCoins, AQuickBackKeyLeavesOnlyTheMenu) {
    LaunchToGifts();
    Tap(Gifts().mDaily->btn);
    // Pressed with no time in between, while the daily window may still be opening. The gift
    // button can be tapped only if neither window stays over the menu.
    PressBack();
    Advance(1);
    EXPECT_TRUE(CanTap(Menu().mHome->home->mGiftBtn));
}

} // namespace
