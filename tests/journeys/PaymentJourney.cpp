#include "home/cosmetics/AvatarsRefrence.h"
#include "shop/energy/EnergyPopUp.h"
#include "shop/energy/EnergySystemManager.h"
#include "shop/payment/PaidOrders.h"
#include "shop/tab/ShopPage.h"
#include "shop/web/WebViewManager.h"
#include "shop/web/WebViewPopUp.h"
#include "support/game/ShopTest.h"

#include <QUrlQuery>

using namespace Player;

namespace {

constexpr auto OrderRoute = "/purchase-orders";
// Price text and coin amount describe one package: the text is what gets tapped, the amount is
// what ExpectPackages multiplies, so they have to change together.
constexpr auto PackagePrice = "29,000";
constexpr int PackageCoins = 1200;

class Payment : public ShopTest {
protected:
    void SetUp() override {
        LaunchToMenu();
        // The baseline is read before the shop opens, so every later coin check measures purchases
        // alone.
        startCoins = Me().coins;
        OpenTab(Menu().mShop);
    }

    // Rules are cleared and the line restored between Kill and Launch, so the new run's first
    // requests already succeed. Settle then lets a kept order finish before the caller checks
    // anything.
    void RestartOnline() {
        Kill();
        wire.ClearRules();
        wire.GoOnline();
        Launch();
        AwaitMenu();
        Settle();
    }

    // Checks four things that must agree: orders booked, coins on the account, the balance the app
    // shows, and no paid order still kept for this player. With count 2 the account must hold
    // startCoins + 2400; a double delivery or a leftover receipt fails here even when the success
    // message looked right.
    void ExpectPackages(int count) {
        EXPECT_EQ(OrderCount(), count);
        EXPECT_EQ(Me().coins, startCoins + count * PackageCoins);
        EXPECT_EQ(Balance(), Me().coins);
        EXPECT_TRUE(InAppPurchase::Receipts::PaidOrders::Of(MyId()).empty());
    }

    int startCoins = 0;
};

TEST_F(Payment, CancellingChangesNothingAndPayingRaisesTheBalance) {
    // Raised while no purchase is under way; the ExpectPackages(0) below also proves that this
    // stray result grants nothing.
    Tessaron::WebView::WebViewManager::Instance()->purchaseResult.Raise();
    TapText("15,000");
    FinishAtGateway(false);
    Tap(Hub().WebViewPopUp->mCloseBtn);
    Advance(1);
    ExpectPackages(0);

    // Forgets the cancelled attempt's traffic, so the single "/user/info" counted below belongs to
    // the paid one.
    wire.ClearRequests();
    TapText(PackagePrice);
    FinishAtGateway(true);
    Settle();
    ExpectPackages(1);
    // The amount sent is ten times the price shown: 29,000 on the button becomes 290000 in the
    // request.
    EXPECT_EQ(wire.LastBody("/create_payment")["amount"].ToInt(), 290000);
    EXPECT_EQ(wire.LastBody(OrderRoute)["provider"].ToText(), "CafeBazaar");
    EXPECT_EQ(Shop().mCoinTxt->GetText(), "1,500");
    EXPECT_EQ(platform.analytics.Named("Click_Package_Buy").back().At("Package_ID"), "COINS_1200");
    EXPECT_EQ(wire.Count("/user/info"), 1) << "the cancelled row must not take this success for its own";
    EXPECT_FALSE(GatewayShows());
    TapKey("TITLE_COMMON_OK");

    TapText(PackagePrice);
    FinishAtGateway(true);
    Settle();
    ExpectPackages(2);
}

TEST_F(Payment, TheOfferBringsAllItsPartsAndIsThenGone) {
    Tap(Shop().specialOfferController->btn);
    FinishAtGateway(true);
    Settle();
    EXPECT_TRUE(SeesKey("MESSAGE_SHOP_PURCHASE_SUCCESS", Hub().popUp));
    EXPECT_EQ(Balance(), startCoins + 2000);
    EXPECT_TRUE(AvatarsRefrence::Instance()->GetAvatarItem("AVATAR_24")->bought);
    EXPECT_TRUE(Meter().IsUnlimited());
    EXPECT_FALSE(Shop().specialOfferController->ActiveSelf());
}

TEST_F(Payment, AnUndeliveredOfferArrivesWholeAfterTheNextLoad) {
    Tap(Shop().specialOfferController->btn);
    // The rule covers one request, so the order sent after Restart gets through without clearing
    // anything.
    wire.Once(OrderRoute).Reply(503);
    FinishAtGateway(true);
    EXPECT_TRUE(IsTold("ERROR_SHOP_SERVER_UNAVAILABLE"));

    Restart();
    EXPECT_TRUE(IsTold("MESSAGE_SHOP_PURCHASE_SUCCESS"));
    EXPECT_EQ(Balance(), startCoins + 2000);
    EXPECT_TRUE(AvatarsRefrence::Instance()->GetAvatarItem("AVATAR_24")->bought);
    EXPECT_TRUE(Meter().IsUnlimited());
}

TEST_F(Payment, AnOrderWhoseAnswerIsLostIsAskedForAgainBeforeAnythingIsSaid) {
    TapText(PackagePrice);
    // The order is booked but its answer is lost, so the resend meets an order that already
    // exists. ExpectPackages(1) shows that it is not granted twice.
    wire.Once(OrderRoute).DropAnswer();
    FinishAtGateway(true);
    Settle();
    EXPECT_TRUE(SeesKey("MESSAGE_SHOP_PURCHASE_SUCCESS", Hub().popUp));
    EXPECT_FALSE(SeesKey("ERROR_COMMON_NOT_APPLICABLE"));
    ExpectPackages(1);
}

TEST_F(Payment, AnUnansweredConfirmationIsToldAsCheckedAndSettledOnceTheLineAnswers) {
    TapText(PackagePrice);
    // Two lost answers use up both the first send and its immediate resend, which brings the
    // "checking" message; with one lost answer, as in the test above, the resend succeeds
    // silently.
    wire.Times(2, OrderRoute).DropAnswer();
    FinishAtGateway(true);
    EXPECT_TRUE(IsTold("MESSAGE_SHOP_PAYMENT_CHECKING"));
    EXPECT_FALSE(SeesKey("ERROR_SHOP_NETWORK_CONNECTION"));
    EXPECT_EQ(Balance(), startCoins + PackageCoins) << "the balance is read again before the message";
    EXPECT_FALSE(SeesKey("MESSAGE_SHOP_PURCHASE_SUCCESS", Hub().popUp));

    // The events feed's next poll answers, and the kept order goes again under its authority.
    EXPECT_TRUE(AdvanceUntil([] { return SeesKey("MESSAGE_SHOP_PURCHASE_SUCCESS", Hub().popUp); }, 10));
    ExpectPackages(1);
    EXPECT_EQ(Shop().mCoinTxt->GetText(), "1,500");
}

TEST_F(Payment, BuyingAgainWhileThePaymentIsCheckedDoesNotChargeAgain) {
    TapText(PackagePrice);
    // The rule stays until it is cleared, so the payment is still unconfirmed at the second tap
    // and during the ten seconds after it.
    wire.Always(OrderRoute).DropAnswer();
    FinishAtGateway(true);
    EXPECT_TRUE(IsTold("MESSAGE_SHOP_PAYMENT_CHECKING"));
    Settle();
    TapText(PackagePrice);
    EXPECT_TRUE(IsTold("MESSAGE_SHOP_PAYMENT_CHECKING"));
    Advance(10);
    EXPECT_FALSE(SeesKey("MESSAGE_SHOP_PURCHASE_SUCCESS", Hub().popUp));

    wire.ClearRules();
    wire.ClearRequests();
    EXPECT_TRUE(AdvanceUntil([] { return SeesKey("MESSAGE_SHOP_PURCHASE_SUCCESS", Hub().popUp); }, 10));
    Advance(10);
    EXPECT_EQ(wire.Count("/user/info"), 1) << "one success for one payment";
    EXPECT_EQ(wire.Count("/create_payment"), 0);
    ExpectPackages(1);
}

TEST_F(Payment, ASlowAnswerWhoseResendFindsTheOrderBookedEndsInTheSuccess) {
    TapText(PackagePrice);
    // The first answer takes 60 seconds but success is awaited for 30, so it can come only from
    // the resend.
    wire.Once(OrderRoute).DelayAnswer(60);
    FinishAtGateway(true);
    EXPECT_TRUE(AdvanceUntil([] { return SeesKey("MESSAGE_SHOP_PURCHASE_SUCCESS", Hub().popUp); }, 30));
    EXPECT_FALSE(SeesKey("ERROR_SHOP_NETWORK_CONNECTION"));
    Settle();
    ExpectPackages(1);
}

TEST_F(Payment, ARefusedOrderIsNotSentAgain) {
    TapText(PackagePrice);
    // Turns a declined callback into one that claims success, so the app sends an order for a
    // payment that was not made. ExpectPackages(0) also requires that the refused order is not
    // kept for another try.
    const QString forged = DecideAtGateway(false).replace("NOK", "OK");
    platform.webViews.Current()->Navigate(forged);
    EXPECT_TRUE(IsTold("ERROR_SHOP_NETWORK_CONNECTION"));
    ExpectPackages(0);
}

TEST_F(Payment, APaidOrderWaitsForItsOwnUserThroughFailedLoads) {
    TapText(PackagePrice);
    wire.Always(OrderRoute).Reply(500);
    FinishAtGateway(true);
    // Restart leaves the 500 rule in place, so this load fails to deliver too, and the order must
    // still be kept under the player who paid.
    Restart();
    AwaitMenu();
    EXPECT_EQ(InAppPurchase::Receipts::PaidOrders::Of(MyId()).size(), 1u);
    EXPECT_TRUE(InAppPurchase::Receipts::PaidOrders::Of(AddPlayer().id).empty());
    RestartOnline();
    ExpectPackages(1);
}

/// One way for an order to go wrong.
struct Break {
    // Becomes the test's suffix through PrintTo, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    // Sets up the break just before the order is sent; the payment itself is already decided by
    // then.
    std::function<void(Wire&, const QString& orderRoute)> spoil;
    /// How long the app lives on after it has begun to send the order.
    double seconds = 2;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName uses its output
// to name the tests.
void PrintTo(const Break& kind, std::ostream* out) {
    *out << kind.name;
}

const auto Breaks =
    testing::Values(Break{"AppEndsAtOnce", [](Wire& wire, auto& route) { wire.Always(route).Delay(5); }, 0},
                    Break{"AppEndsBeforeTheAnswer", [](Wire& wire, auto& route) { wire.Always(route).DelayAnswer(5); }},
                    Break{"Offline", [](Wire& wire, auto&) { wire.GoOffline(); }},
                    Break{"TimeOut", [](Wire& wire, auto& route) { wire.Always(route).Hang(); }, 85},
                    Break{"ServerError", [](Wire& wire, auto& route) { wire.Always(route).Reply(500); }},
                    Break{"TooManyRequests", [](Wire& wire, auto& route) { wire.Always(route).Reply(429); }},
                    Break{"SignInRefused",
                          [](Wire& wire, auto& route) {
                              wire.Always(route).Reply(401);
                              // Token requests fail as well, so the 401 on the order cannot be
                              // cured by signing in afresh.
                              wire.Always("/oauth/token").Reply(400);
                          }},
                    Break{"AnswerLost", [](Wire& wire, auto& route) { wire.Always(route).DropAnswer(); }},
                    Break{"AnswerGarbled", [](Wire& wire, auto& route) { wire.Always(route).Garble(); }});

// Payment already derives from testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would add a second Test base.
class BrokenMoneyOrder : public Payment, public testing::WithParamInterface<Break> {};
INSTANTIATE_TEST_SUITE_P(Line, BrokenMoneyOrder, Breaks, testing::PrintToStringParamName());

TEST_P(BrokenMoneyOrder, IsDeliveredOnceAfterARestart) {
    TapText(PackagePrice);
    const QString callback = DecideAtGateway(true);
    // Deciding and navigating are separate steps here so that the break falls after the money is
    // paid and before the callback triggers the order.
    GetParam().spoil(wire, OrderRoute);
    platform.webViews.Current()->Navigate(callback);
    Advance(GetParam().seconds);
    RestartOnline();
    ExpectPackages(1);
}

TEST_F(Payment, ABreakBeforeThePaymentChargesNothing) {
    wire.Once("/create_payment").DropAnswer();
    TapText(PackagePrice);
    Settle();
    EXPECT_FALSE(GatewayShows());

    TapText(PackagePrice);
    ASSERT_TRUE(AdvanceUntil([&] { return GatewayShows(); }));
    // The gateway is open but undecided. From here on, any order request would be for a payment
    // nobody completed.
    wire.ClearRequests();
    RestartOnline();
    EXPECT_EQ(wire.Count(OrderRoute), 0);
    ExpectPackages(0);
}

TEST_F(Payment, ACallbackPageThatNeverLoadsIsStillDelivered) {
    TapText(PackagePrice);
    const QString callback = DecideAtGateway(true);
    // Sets the address and raises an error instead of navigating, so the view stands at the
    // callback without having loaded it. Closing the view must not lose the payment.
    platform.webViews.Current()->url = callback;
    platform.webViews.Current()->OnError.Raise("connection lost");
    Tap(Hub().WebViewPopUp->mCloseBtn);
    RestartOnline();
    ExpectPackages(1);
}

TEST_F(Payment, TheAppEndingWhileTheCallbackPageLoadsLosesNothing) {
    TapText(PackagePrice);
    const QString callback = DecideAtGateway(true);
    FakeWebView& page = *platform.webViews.Current();
    page.url = callback;
    // Only the start of loading is reported before the app is killed, so the payment has to
    // survive from that moment on.
    page.OnLoadStarted.Raise(callback);
    RestartOnline();
    ExpectPackages(1);
}

TEST_F(Payment, TheOrderKeepsItsOwnAuthorityWhateverTheCallbackNames) {
    TapText(PackagePrice);
    QUrl callback(DecideAtGateway(true));
    QUrlQuery query(callback);
    // Read before the item is replaced, since the order must carry this value and not the one in
    // the changed callback.
    const QString own = query.queryItemValue("Authority");
    query.removeAllQueryItems("Authority");
    query.addQueryItem("Authority", "A1-forged");
    callback.setQuery(query);
    platform.webViews.Current()->Navigate(callback.toString());
    Settle();
    ExpectPackages(1);
    EXPECT_EQ(wire.LastBody(OrderRoute)["referenceNumber"].ToText(), own);
}

TEST_F(Payment, ABreakAfterTheOrderLeavesNoOverlayAndNothingToSend) {
    TapText(PackagePrice);
    // The order succeeds and only the refresh after it fails. After the restart the order must
    // count once and leave no receipt behind.
    wire.Always("/user/info").Drop();
    FinishAtGateway(true);
    Settle();
    RestartOnline();
    ExpectPackages(1);
}

// Does not share Payment's SetUp, so each test signs in and sets coins and energy before
// launching.
class CoinOrder : public ShopTest {
protected:
    static void BuyEnergy() { Tap(Hub().EnergyPopUp->buyWithCoinItem->btn); }
};

class BrokenCoinOrder : public CoinOrder, public testing::WithParamInterface<Break> {};
INSTANTIATE_TEST_SUITE_P(Line, BrokenCoinOrder, Breaks, testing::PrintToStringParamName());

TEST_F(CoinOrder, ABreakAfterTheOrderChargesOnce) {
    SignIn();
    Me().coins = 1000;
    SetEnergy(0);
    LaunchToMenu();
    OpenEnergyShop();
    wire.Always("/assets/1").Drop();
    wire.Always("/user/info").Drop();
    BuyEnergy();
    Advance(30);
    EXPECT_FALSE(Hub().mLoadingPopUp->IsShowing());

    Kill();
    wire.ClearRules();
    LaunchToMenu();
    OpenEnergyShop();
    BuyEnergy();
    Advance(2);
    // Two purchases at 100 coins each take 1000 to 800, and energy goes from 0 to 10 in steps of
    // 5. A repeated first order would leave 700.
    EXPECT_EQ(Balance(), 800);
    EXPECT_EQ(Meter().currentEnergyTxt->GetText(), "10");
}

TEST_P(BrokenCoinOrder, IsCompletedByTheNextLoadAndTheNextTapIsANewOrder) {
    SignIn();
    Me().coins = 1000;
    SetEnergy(0);
    LaunchToMenu();
    OpenEnergyShop();
    GetParam().spoil(wire, OrderRoute);
    BuyEnergy();
    Advance(GetParam().seconds);

    Kill();
    wire.ClearRules();
    wire.GoOnline();
    // With earlier traffic forgotten, the reference number read below comes from the order this
    // load sends again by itself.
    wire.ClearRequests();
    LaunchToMenu();
    // Stops the test if the broken order is not completed, because the later figures build on 900
    // coins and 5 energy.
    ASSERT_TRUE(AdvanceUntil([&] { return Balance() == 900; }, 20));
    Advance(2);
    EXPECT_EQ(OrderCount(), 1);
    EXPECT_EQ(Me().coins, 900);
    EXPECT_EQ(Meter().currentEnergyTxt->GetText(), "5");
    const QString broken = wire.LastBody(OrderRoute)["referenceNumber"].ToText();

    OpenEnergyShop();
    BuyEnergy();
    EXPECT_TRUE(IsTold("MESSAGE_SHOP_PURCHASE_SUCCESS"));
    Advance(2);
    // A new tap needs its own reference number; the second order and the drop from 900 to 800
    // confirm it was not merged with the recovered one.
    EXPECT_NE(wire.LastBody(OrderRoute)["referenceNumber"].ToText(), broken);
    EXPECT_EQ(OrderCount(), 2);
    EXPECT_EQ(Balance(), 800);
    EXPECT_EQ(Meter().currentEnergyTxt->GetText(), "10");
}

} // namespace
