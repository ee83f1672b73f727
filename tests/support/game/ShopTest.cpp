/*
 * Drives the shop through the app's own buttons and plays the customer at the payment page. A
 * purchase goes from a tapped button to the fake web view, whose address goes to the dev server;
 * the address it returns is then loaded back into that view. Static helpers reach the live pages
 * through the menu, so the menu must exist before they are called.
 */
#include "support/game/ShopTest.h"

#include "accounts/profile/ProfileService.h"
#include "home/tab/HomePage.h"
#include "shop/energy/EnergySystemManager.h"

void ShopTest::SetEnergy(int energy) {
    Me().energy.value = energy;
    Me().energy.refillingSince = platform.clock.Now().toMSecsSinceEpoch();
}

Tessaron::UI::ShopPage& ShopTest::Shop() {
    return *Menu().mShop->shop;
}

Tessaron::UI::EnergySystemManager& ShopTest::Meter() {
    return *Menu().energySystemManager;
}

void ShopTest::OpenEnergyShop() {
    Player::Tap(Meter().shopBtn);
    Advance(1);
}

void ShopTest::OpenGifts() {
    Player::Tap(Menu().mHome->home->mGiftBtn);
    Advance(1);
}

// There may be no web view at all, or one that is still hidden; neither counts.
bool ShopTest::GatewayShows() const {
    const FakeWebView* view = platform.webViews.Current();
    return view && view->visible;
}

QString ShopTest::DecideAtGateway(bool pay) {
    if (!AdvanceUntil([this] { return GatewayShows(); }))
        throw std::runtime_error("No payment page");
    Step();
    return server.FinishPayment(QUrl(platform.webViews.Current()->url), pay).toString();
}

void ShopTest::FinishAtGateway(bool pay) {
    const QString callback = DecideAtGateway(pay);
    platform.webViews.Current()->Navigate(callback);
}

bool ShopTest::IsTold(const QString& key, double patience) {
    return AdvanceUntil([&] { return Player::SeesKey(key, Hub().GameMessagePopUp); }, patience);
}

void ShopTest::Settle() {
    // Time passes before the first look, so that an overlay about to appear is not taken for one
    // that has gone.
    Advance(0.5);
    if (!AdvanceUntil([] { return !Hub().mLoadingPopUp->IsShowing() && !Hub().GameMessagePopUp->IsShowing(); }, 120))
        throw std::runtime_error("The busy overlay stays up");
}

int ShopTest::Balance() {
    return Tessaron::Service::Profile::ProfileService::Instance()->GetCoins();
}
