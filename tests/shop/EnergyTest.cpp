/*
 * Plays the energy meter and the energy shop against the test server, from reading the energy to
 * paying for more with coins or a video. A test sets the player's energy and coins, launches to
 * the menu, taps a package and lets time pass, then compares what the meter and messages show with
 * what the server booked. The server's energy reaches the meter through reads of the energy route,
 * so a changed value shows after a read. Much of it concerns lost answers, where an order must be
 * neither forgotten nor booked twice.
 */
#include "home/tab/HomePage.h"
#include "server/assets/AssetService.h"
#include "shop/energy/EnergyOrders.h"
#include "shop/energy/EnergyPopUp.h"
#include "shop/energy/EnergySystemManager.h"
#include "shop/store/StoreManager.h"
#include "support/game/ShopTest.h"

using namespace Player;
using Tessaron::Service::Asset::AssetService;

namespace {

constexpr auto EnergyRoute = "/assets/1";

class Energy : public ShopTest {
protected:
    // The values are set before the launch so that the menu opens with them. The default of 1000
    // coins pays for the coin package at 100 and the unlimited one at 250.
    void LaunchWith(int energy, int coins = 1000) {
        SignIn();
        SetEnergy(energy);
        Me().coins = coins;
        LaunchToMenu();
    }

    static Tessaron::UI::EnergyPopUp& Packages() { return *Hub().EnergyPopUp.get(); }
    void Reread() { Await(AssetService::Instance()->GetUserEnergy(MyId())); }

    // Takes one video from the shop to its reward. The two seconds at the end leave time for the
    // order and for the meter to follow.
    void WatchVideo() {
        OpenEnergyShop();
        Tap(Packages().buyWithAdsItem->btn);
        platform.ads.Finish();
        Advance(2);
    }
};

TEST_F(Energy, TheMeterCountsDownAndAsksTheServerASecondAfterTheEnd) {
    server.CurrentEconomy().energyRefillTime = 20'000;
    LaunchWith(0);
    // Launching takes time, so the energy is set and read again to have the countdown begin at a
    // full 00:20.
    SetEnergy(0);
    Reread();
    EXPECT_EQ(Meter().timeTxt->GetText(), "00:20");
    EXPECT_EQ(Meter().energyPerGameTxt->Color(), QColor(Qt::red));
    wire.ClearRequests();
    // The 20 seconds are over, but the meter holds 00:01 and has not asked yet. Its read comes by
    // second 23, when the server has added the energy.
    Advance(20.5);
    EXPECT_EQ(Meter().timeTxt->GetText(), "00:01");
    EXPECT_EQ(wire.Count(EnergyRoute), 0);

    Advance(2.5);
    EXPECT_EQ(wire.Count(EnergyRoute), 1);
    EXPECT_EQ(Meter().currentEnergyTxt->GetText(), "1");
    EXPECT_EQ(Meter().energyPerGameTxt->Color(), QColor(Qt::white));
    EXPECT_TRUE(Meter().CanPlay());
}

TEST_F(Energy, WithoutADurationTheMeterPollsUntilItIsFull) {
    // Without a duration there is nothing to count down, so the meter has to ask at intervals.
    wire.Always(EnergyRoute).Edit([](Json& energy) { energy.Set("durationToNextRevive", 0); });
    LaunchWith(2);
    Reread();
    wire.ClearRequests();
    Advance(10.2);
    // Two reads in 10.2 seconds mean one about every five.
    EXPECT_EQ(wire.Count(EnergyRoute), 2);

    SetEnergy(5);
    // The read at about 15 seconds finds the energy full and is the last. Had polling gone on, the
    // reads at 20 and 25 would make the count 5.
    Advance(16);
    EXPECT_EQ(wire.Count(EnergyRoute), 3);
    EXPECT_EQ(Meter().energySlider->Sprite(), Meter().energyFullSpr);
}

TEST_F(Energy, SpendingTakesAFlightUnlessEnergyGatesNothing) {
    LaunchWith(3);
    int landings = 0;
    Meter().ShowEnergyAnimation([&] { ++landings; });
    // The number drops as the flight starts, but the callback waits for the landing, between 0.6
    // and 0.8 seconds.
    Advance(0.6);
    EXPECT_EQ(landings, 0);
    EXPECT_EQ(Meter().currentEnergyTxt->GetText(), "2");
    Advance(0.2);
    EXPECT_EQ(landings, 1);

    SetEnergy(0);
    // After a failed read the energy is unknown, and an unknown energy does not stop the player.
    // The callback below then runs at once, without time passing.
    wire.Always(EnergyRoute).Reply(500);
    Reread();
    EXPECT_TRUE(Meter().CanPlay());
    Meter().ShowEnergyAnimation([&] { ++landings; });
    EXPECT_EQ(landings, 2);

    // The coins still buy energy; the video waits for the energy, which is read again once the line answers.
    OpenEnergyShop();
    EXPECT_TRUE(Packages().IsShowing());
    EXPECT_FALSE(Hub().mLoadingPopUp->IsShowing());
    EXPECT_TRUE(CanTap(Packages().buyWithCoinItem->btn));
    EXPECT_FALSE(CanTap(Packages().buyWithAdsItem->btn));
    wire.ClearRules();
    Advance(10);
    EXPECT_FALSE(Meter().CanPlay());
    EXPECT_TRUE(CanTap(Packages().buyWithAdsItem->btn));
}

TEST_F(Energy, EmptyEnergyOpensTheShopWhereAllThreePackagesWork) {
    LaunchWith(0);
    Tap(Menu().mHome->home->mstartBtn);
    Tap(Packages().buyWithAdsItem->btn);
    EXPECT_EQ(platform.analytics.Named("Start_Game_Energy_Popup_Shown").size(), 1u);
    // A video closed early places no order, and the row can be tapped again.
    platform.ads.CloseEarly();
    EXPECT_TRUE(IsTold("ERROR_ADS_CLOSE_AD"));
    EXPECT_EQ(OrderCount(), 0);
    Tap(Packages().buyWithAdsItem->btn);
    platform.ads.Finish();
    Advance(2);
    EXPECT_EQ(Meter().currentEnergyTxt->GetText(), "1");
    EXPECT_EQ(platform.analytics.Named("Energy_Gained_With_AD").at(0).At("Cost_Amount"), "Ad");

    OpenEnergyShop();
    Tap(Packages().buyWithCoinItem->btn);
    EXPECT_TRUE(IsTold("MESSAGE_SHOP_PURCHASE_SUCCESS"));
    Advance(2);
    // The coin package adds 5 to the 1 from the video and takes 100 of the 1000 coins.
    EXPECT_EQ(Meter().currentEnergyTxt->GetText(), "6");
    EXPECT_EQ(Balance(), 900);
    EXPECT_TRUE(wire.LastBody("/purchase-orders")["code"].IsNull());

    // Full is 5, so with 6 the video is not offered, but the unlimited package still is. It takes
    // 250, from 900 to 650, and runs for an hour.
    OpenEnergyShop();
    EXPECT_TRUE(SeesKey("TITLE_UI_ENERGY_IS_FULL"));
    EXPECT_FALSE(CanTap(Packages().buyWithAdsItem->btn));
    Tap(Packages().buyUnlimitedItem->btn);
    EXPECT_TRUE(IsTold("MESSAGE_SHOP_PURCHASE_SUCCESS"));
    Advance(2);
    EXPECT_TRUE(CanSee(Meter().infinityLogo));
    EXPECT_TRUE(Meter().timeTxt->GetText().startsWith("59:5"));
    EXPECT_EQ(Balance(), 650);

    OpenEnergyShop();
    EXPECT_TRUE(SeesKey("TITLE_COMMON_ACTIVE"));
    // The || inside EXPECT_FALSE requires both rows to be closed.
    EXPECT_FALSE(CanTap(Packages().buyWithCoinItem->btn) || CanTap(Packages().buyUnlimitedItem->btn));
    PressBack();
    Advance(1);
    EXPECT_FALSE(Packages().IsShowing() || Hub().popUp->IsShowing());
}

TEST_F(Energy, WithoutCoinsTheStoreRefuses) {
    // One coin short of the price of 100. The price turns red but the row still takes the tap, and
    // the refusal is told afterwards.
    LaunchWith(0, 99);
    OpenEnergyShop();
    EXPECT_EQ(Packages().buyWithCoinItem->energyPriceTxt->Color(), QColor(Qt::red));
    Tap(Packages().buyWithCoinItem->btn);
    EXPECT_TRUE(IsTold("ERROR_COMMON_NOT_APPLICABLE"));
    EXPECT_FALSE(Meter().CanPlay());
    EXPECT_TRUE(platform.analytics.Named("Energy_Gained_With_Coin").empty());
}

TEST_F(Energy, TheVideoRowRestsAfterItsAllowanceAndComesBack) {
    server.CurrentEconomy().energyVideosPerPeriod = 1;
    // In milliseconds: one video a minute. Seconds after the video the row shows 00:5x, and 61
    // more seconds take it past the end.
    server.CurrentEconomy().energyVideoPeriod = 60'000;
    LaunchWith(0);
    WatchVideo();
    OpenEnergyShop();
    EXPECT_FALSE(CanTap(Packages().buyWithAdsItem->btn));
    EXPECT_TRUE(Packages().buyWithAdsItem->descriptionTxt->GetText().startsWith("00:5"));
    EXPECT_TRUE(platform.analytics.Named("Energy_Indic_Clicked_Pop_Up_Shown")
                    .back()
                    .At("Energy_Status")
                    .contains(R"("Ad_Energy_Status":"waiting")"));
    Advance(61);
    EXPECT_TRUE(CanTap(Packages().buyWithAdsItem->btn));
}

TEST_F(Energy, AGrantedOrderShowsAsGrantedWhenTheEnergyCannotBeReadRightAfter) {
    LaunchWith(0);
    OpenEnergyShop();
    Tap(Packages().buyWithAdsItem->btn);
    // Set after the tap and before the video ends, so it falls on the read that follows the order
    // and the order itself goes through.
    wire.Once(EnergyRoute).Reply(503);
    platform.ads.Finish();
    Advance(2);
    EXPECT_FALSE(SeesKey("ERROR_COMMON_GENERAL"));
    EXPECT_EQ(platform.analytics.Named("Energy_Gained_With_AD").size(), 1u);
    EXPECT_FALSE(Packages().IsShowing());
    EXPECT_FALSE(Hub().mLoadingPopUp->IsShowing());

    // Long enough for the next five-second poll, which brings the energy the failed read missed.
    Advance(6);
    EXPECT_EQ(Meter().currentEnergyTxt->GetText(), "1");

    OpenEnergyShop();
    wire.Once(EnergyRoute).Reply(503);
    Tap(Packages().buyWithCoinItem->btn);
    Advance(2);
    EXPECT_EQ(platform.analytics.Named("Energy_Gained_With_Coin").size(), 1u);
    Advance(6);
    EXPECT_EQ(Meter().currentEnergyTxt->GetText(), "6");
}

TEST_F(Energy, ACoinOrderWithoutAnAnswerIsAskedForAgainBeforeAnythingIsSaid) {
    LaunchWith(0);
    OpenEnergyShop();
    // The server carries out the order and only its answer is lost. The repeat must not be charged
    // again, hence 900 coins and not 800.
    wire.Once("/purchase-orders").DropAnswer();
    Tap(Packages().buyWithCoinItem->btn);
    Advance(2);
    EXPECT_FALSE(SeesKey("ERROR_SHOP_NETWORK_CONNECTION"));
    EXPECT_EQ(platform.analytics.Named("Energy_Gained_With_Coin").size(), 1u);
    EXPECT_EQ(Meter().currentEnergyTxt->GetText(), "5");
    EXPECT_EQ(Balance(), 900);
}

TEST_F(Energy, AnUnansweredCoinOrderIsToldAsCheckedAndSettledOnceTheLineAnswers) {
    LaunchWith(0);
    OpenEnergyShop();
    // Two lost answers use up the order and its immediate repeat, so the outcome is still open
    // when the player is told.
    wire.Times(2, "/purchase-orders").DropAnswer();
    Tap(Packages().buyWithCoinItem->btn);
    EXPECT_TRUE(IsTold("MESSAGE_SHOP_PURCHASE_CHECKING"));
    EXPECT_FALSE(SeesKey("ERROR_SHOP_NETWORK_CONNECTION"));
    EXPECT_EQ(Balance(), 900) << "the balance is read again before the message";
    // Both later checks compare with this reference: the settling must reuse it and the next tap
    // must not.
    const QString kept = wire.LastBody("/purchase-orders")["referenceNumber"].ToText();

    EXPECT_TRUE(IsTold("MESSAGE_SHOP_PURCHASE_SUCCESS", 10)) << "the kept order goes again at the next answer";
    EXPECT_EQ(wire.LastBody("/purchase-orders")["referenceNumber"].ToText(), kept);
    Settle();
    EXPECT_EQ(Meter().currentEnergyTxt->GetText(), "5");
    EXPECT_TRUE(platform.analytics.Named("Energy_Gained_With_Coin").empty()) << "no tap placed it";

    // A new tap is a new order: never the old reference, whose duplicate would show a success for nothing.
    Tap(Packages().buyWithCoinItem->btn);
    EXPECT_TRUE(IsTold("MESSAGE_SHOP_PURCHASE_SUCCESS"));
    Advance(2);
    EXPECT_NE(wire.LastBody("/purchase-orders")["referenceNumber"].ToText(), kept);
    EXPECT_EQ(OrderCount(), 2);
    EXPECT_EQ(Balance(), 800);
    EXPECT_EQ(Meter().currentEnergyTxt->GetText(), "10");
}

TEST_F(Energy, AnOrderAndAnEnergyReadWhoseAnswersAreLostEndInTheServersWorldWhileTheAppRuns) {
    LaunchWith(0);
    OpenEnergyShop();
    // The orders arrive but their answers do not, while the energy reads below fail altogether.
    // The server therefore knows the order long before the app does.
    wire.Always("/purchase-orders").DropAnswer();
    wire.Always(EnergyRoute).Drop();
    Tap(Packages().buyWithCoinItem->btn);
    EXPECT_TRUE(IsTold("MESSAGE_SHOP_PURCHASE_CHECKING"));
    EXPECT_EQ(OrderCount(), 1);
    PressBack();
    Advance(8);

    // A tap while the order is still unanswered places nothing new.
    OpenEnergyShop();
    ASSERT_TRUE(Packages().IsShowing()) << "the shop opens without a known energy";
    Tap(Packages().buyWithCoinItem->btn);
    EXPECT_TRUE(IsTold("MESSAGE_SHOP_PURCHASE_CHECKING"));
    EXPECT_FALSE(SeesKey("MESSAGE_SHOP_PURCHASE_SUCCESS"));

    wire.ClearRules();
    EXPECT_TRUE(IsTold("MESSAGE_SHOP_PURCHASE_SUCCESS", 10));
    Advance(8);
    // However many attempts were made, they carried one reference, so one order is booked and 100
    // coins are taken.
    EXPECT_EQ(OrderCount(), 1);
    EXPECT_EQ(Balance(), 900);
    EXPECT_EQ(Meter().currentEnergyTxt->GetText(), "5");
    EXPECT_TRUE(platform.analytics.Named("Energy_Gained_With_Coin").empty());
}

TEST_F(Energy, AnAttemptJudgedLateLeavesTheReferenceOfTheOrderPlacedSince) {
    namespace Orders = Tessaron::UI::EnergyOrders;
    LaunchWith(0);
    const auto packages = Await(Tessaron::Server::StoreManager::Instance()->GetEnergyShopPackages());
    const auto package =
        *std::ranges::find(packages, QString("COIN_SPENT"), &Tessaron::Server::Model::ProductData::title);

    // The settling of a kept order is slow, and a tap settles the same order meanwhile and places a new one.
    wire.Once("/purchase-orders").Delay(3);
    Task<> slow = Orders::Place(package);
    // Gets the slow attempt onto the wire first, so that the delay falls on it and not on the next
    // one.
    Advance(1);
    Await(Orders::Place(package));
    // The second attempt settled the order, so its reference is dropped and the next Place starts
    // a new one.
    EXPECT_FALSE(Orders::IsKept("COIN_SPENT"));
    wire.Always("/purchase-orders").DelayAnswer(30);
    Task<> placed = Orders::Place(package);
    // The slow attempt ends in this time, while the new order still waits. It must not clear a
    // reference that is no longer its own.
    Advance(10);
    ASSERT_TRUE(slow.IsDone());
    EXPECT_TRUE(Orders::IsKept("COIN_SPENT")) << "the new order's reference";

    // Each attempt of the new order carries that reference, so the store books it once.
    EXPECT_TRUE(AdvanceUntil([&] { return placed.IsDone(); }, 200));
    // The first two calls share one order and the third adds the other.
    EXPECT_EQ(OrderCount(), 2);
}

TEST_F(Energy, ALostAnswerDoesNotEndVideoRewardsForGood) {
    LaunchWith(0);
    // The reward is granted but its answer is lost. The repeat must not count as a second reward,
    // and the next video must not be taken for a duplicate of the first.
    wire.Once("/reward").DropAnswer();
    WatchVideo();
    EXPECT_FALSE(SeesKey("ERROR_COMMON_GENERAL"));
    EXPECT_EQ(Meter().currentEnergyTxt->GetText(), "1");
    WatchVideo();
    EXPECT_EQ(Meter().currentEnergyTxt->GetText(), "2") << "a new video is a new reward";
    EXPECT_EQ(OrderCount(), 2);
}

} // namespace
