/*
 * Buys coins and energy and collects gifts, with a picture of each outcome, including payments
 * whose answer is lost. Energy, coins and claims are set between SignIn and the launch: SignIn
 * would overwrite the coins, and the menu loads what is there when it starts.
 */
#include "screens/LongData.h"
#include "shop/energy/EnergyPopUp.h"
#include "shop/rewards/FreeCoinPopUp.h"
#include "shop/tab/ShopPage.h"
#include "support/game/ShopTest.h"

class ShopScreens : public LongData::Tour<ShopTest> {};

TEST_F(ShopScreens, Tab) {
    SignIn();
    // Each of these two failures is used up by one request. The first visit to the tab meets them,
    // and leaving and reopening it loads the shop normally.
    wire.Once("tag=shop-coin-packages").Reply(503);
    wire.Once("/offer").Hang();
    LaunchToMenu();
    OpenTab(Menu().mShop);
    Picture("shop-unreachable");
    OpenTab(Menu().mHome);
    OpenTab(Menu().mShop);
    Picture("shop-tab");
    Player::TapText("29,000");
    FinishAtGateway(true);
    Advance(3);
    Picture("shop-paid");
    Player::TapKey("TITLE_COMMON_OK");
    Advance(1);

    // The second purchase takes the same path as the first, but now the answer to the order is
    // lost, so the shop is left checking it.
    wire.Always("/purchase-orders").DropAnswer();
    Player::TapText("29,000");
    FinishAtGateway(true);
    Advance(1);
    Picture("shop-payment-checking");
}

TEST_F(ShopScreens, Energy) {
    SignIn();
    SetEnergy(0);
    Me().coins = 360;
    LaunchToMenu();
    Picture("energy-empty");
    OpenEnergyShop();
    Picture("energy-shop");
    Player::Tap(Hub().EnergyPopUp->buyWithCoinItem->btn);
    Advance(1.1);
    Picture("energy-bought");
    OpenEnergyShop();
    Player::Tap(Hub().EnergyPopUp->buyUnlimitedItem->btn);
    Advance(2);
    OpenEnergyShop();
    Picture("energy-unlimited");
}

TEST_F(ShopScreens, EnergyChecking) {
    SignIn();
    SetEnergy(0);
    Me().coins = 360;
    LaunchToMenu();
    OpenEnergyShop();
    // Set once the energy shop is open, so that only the purchase and what follows it are
    // affected. Both rules stay in force, so reopening the shop later still finds the order
    // unanswered.
    wire.Always("/purchase-orders").DropAnswer();
    wire.Always("/assets/1").Drop();
    Player::Tap(Hub().EnergyPopUp->buyWithCoinItem->btn);
    Advance(1);
    Picture("energy-checking");
    Player::PressBack();
    Advance(1);
    OpenEnergyShop();
    Advance(3);
    Picture("energy-shop-without-energy");
}

TEST_F(ShopScreens, Gifts) {
    SignIn();
    Me().claims.dailyPrizeStep = 2;
    LaunchToMenu();
    OpenGifts();
    Picture("gifts");
    Player::Tap(Hub().FreeCoinPopUp->mJoinTelegram->btn);
    Player::Tap(Hub().FreeCoinPopUp->mDaily->btn);
    Advance(2);
    Picture("gifts-daily");
    Player::TapText("40");
    Advance(3);
    Picture("gifts-taken");

    Player::Tap(Hub().FreeCoinPopUp->mFreeCoin->btn);
    platform.ads.Finish();
    // The test raises the closing event itself, with the placement from the settings and true for
    // a video that was watched to its end.
    platform.ads.OnRewardedClosed.Raise(settings.ads.placementId, true);
    Advance(1);
    Picture("gifts-video-watched");
}
