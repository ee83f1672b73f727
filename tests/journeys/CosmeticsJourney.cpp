/*
 * Buys avatars, emojis and chat lines from the profile tab, for coins or for money, and compares
 * what the cells show with what the server's account holds. A purchase runs from a cell's price
 * panel to the confirmation and then either straight to the order or through a payment page that
 * FinishPayment completes. The later tests lose the request or its answer on purpose, to separate
 * an order that never arrived from one that was booked without the app hearing of it. The account
 * starts with 300 coins, on which the balances below rest.
 */
#include "accounts/profile/ProfileService.h"
#include "foundation/text/Localize.h"
#include "platform/core/Checked.h"
#include "shop/cosmetics/BuyItemPopUp.h"
#include "shop/web/WebViewPopUp.h"
#include "support/game/Collection.h"
#include "support/game/GameTest.h"

namespace {

using Collection::Cell;
using Collection::Page;

class CosmeticsJourney : public GameTest {
protected:
    static constexpr auto Orders = "/store/api/purchase-orders";

    // The coins are set between signing in and launching: the account has to exist first, and the
    // app then starts out with the 300 instead of having to be told of a change.
    void SetUp() override {
        SignIn();
        Me().coins = 300;
        LaunchToMenu();
        OpenTab(Menu().mProfile);
    }

    static Tessaron::UI::BuyItemPopUp& Confirmation() { return *Hub().BuyItemPopUp.get(); }

    static void Confirm() {
        Player::Tap(Confirmation().mBuyBtn);
        Advance(1);
    }

    // Works on the payment page that is open now. The server settles the payment named in the
    // page's address and gives the address to go on to, and navigating there is how the app learns
    // the outcome.
    void FinishPayment(bool pay) {
        FakeWebView& gateway = Required(platform.webViews.Current(), "payment page");
        gateway.Navigate(server.FinishPayment(gateway.url, pay).toString());
        Advance(1);
    }
};

TEST_F(CosmeticsJourney, CoinsBuyAnEmojiForTheDeck) {
    Collection::Open(Page().emoji);
    // The price is 200 of the 300 coins, which leaves the 100 checked below.
    Player::Tap(Cell("EMOJI_10").coinPanel->btn);
    EXPECT_EQ(Confirmation().mPriceTxt->GetText(), "200");

    Confirm();

    EXPECT_TRUE(Player::SeesKey("MESSAGE_SHOP_PURCHASE_SUCCESS"));
    EXPECT_TRUE(Me().items.contains("EMOJI_10"));
    EXPECT_EQ(Tessaron::Service::Profile::ProfileService::Instance()->GetCoins(), 100);
    Collection::PutInDeck("EMOJI_10", 0);
    EXPECT_EQ(Page().emoji->deck->items.front()->ID(), "EMOJI_10");
}

TEST_F(CosmeticsJourney, AnItemWithTwoPricesIsOfferedAtTheOneThatIsCharged) {
    // The cells group their prices as the confirmation does.
    EXPECT_EQ(Cell("AVATAR_21").moneyPanel->text->GetText(), "25,000 " + Localize("TITLE_UI_TOMAN"));
    EXPECT_EQ(Cell("AVATAR_22").coinPanel->text->GetText(), "1,000");
    Player::Tap(Cell("AVATAR_21").coinPanel->btn);
    // 800 is more than the 300 coins owned, so the price is shown in red, and confirming anyway
    // must end in a message and not in a purchase.
    EXPECT_EQ(Confirmation().mPriceTxt->GetText(), "800");
    EXPECT_EQ(Confirmation().mPriceTxt->Color(), Hub().UiSetting->mRedColor);
    Confirm();
    EXPECT_TRUE(Player::SeesKey("ERROR_COMMON_INSUFFICIENT_COIN"));
    EXPECT_FALSE(Cell("AVATAR_21").storeItem->bought);
    Player::PressBack();

    Player::Tap(Cell("AVATAR_21").moneyPanel->btn);
    EXPECT_TRUE(Player::Sees("25,000", &Confirmation()));
    Confirm();
    FinishPayment(true);

    // The order must carry the money price of the panel that was tapped, 25000, and not the 800
    // coins offered a moment ago; the coins stay at 300.
    EXPECT_EQ(wire.LastBody(Orders)["price"].ToInt(), 25000);
    EXPECT_FALSE(Confirmation().IsOpen());
    EXPECT_EQ(Me().coins, 300);
    Player::Tap(Cell("AVATAR_21").selectBtn);
    Advance(1);
    EXPECT_EQ(Me().avatar, "AVATAR_21");
}

TEST_F(CosmeticsJourney, AnAbandonedPaymentGainsNothingFromTheNextOne) {
    Player::Tap(Cell("AVATAR_19").moneyPanel->btn);
    Confirm();
    FinishPayment(false);
    Player::Tap(Hub().WebViewPopUp->mCloseBtn);
    Player::Tap(Confirmation().backBtn);
    // The item is held here because the page moves on to the chat lines, and the check at the end
    // still needs this avatar.
    const CosmeticRef abandoned = Cell("AVATAR_19").storeItem;

    Collection::Open(Page().chat);
    Player::Tap(Cell("CHAT_10").moneyPanel->btn);
    Confirm();
    FinishPayment(true);

    EXPECT_TRUE(Cell("CHAT_10").storeItem->bought);
    EXPECT_FALSE(abandoned->bought);
    // Comparing the whole set, and not just looking for the chat line, also proves that the second
    // payment did not deliver the abandoned avatar to the account.
    EXPECT_EQ(Me().items, std::set<QString>{"CHAT_10"});
}

TEST_F(CosmeticsJourney, ALevelLockHolds) {
    const auto& locked = Cell("AVATAR_16");
    EXPECT_FALSE(Player::CanSee(locked.coinPanel->root));

    // A tap on a locked item has to explain the lock and leave both the confirmation closed and
    // the worn avatar as it was.
    Player::Tap(locked.selectBtn);
    Advance(0.5);

    EXPECT_TRUE(Player::Sees(
        Localize("MESSAGE_PROFILE_UNLOCK_AT_LEVEL", {{"Name", Localize("TITLE_COMMON_AVATAR")}, {"Level", "2"}})));
    EXPECT_FALSE(Confirmation().IsShowing());
    EXPECT_EQ(Me().avatar, "AVATAR_1");
}

TEST_F(CosmeticsJourney, ACoinOrderWithoutAnAnswerSaysWhatTheStoreDidAndIsChargedOnce) {
    // Here the request itself is lost. The store knows of no order, so the app may report a
    // failure and the 300 coins stay.
    wire.Once(Orders).Drop();
    Player::Tap(Cell("AVATAR_13").coinPanel->btn);
    Confirm();
    EXPECT_TRUE(Player::SeesKey("ERROR_SHOP_NETWORK_CONNECTION"));
    EXPECT_FALSE(Cell("AVATAR_13").storeItem->bought);
    EXPECT_EQ(Me().coins, 300);

    // This time the store books the order and only the answer is lost. The next account request
    // fails as well, so the app has to find out in another way that the purchase went through.
    wire.Once(Orders).DropAnswer();
    wire.Once("/api/user/info").Reply(500);
    Advance(3);
    Confirm();
    EXPECT_TRUE(Player::SeesKey("MESSAGE_SHOP_PURCHASE_SUCCESS"));
    EXPECT_FALSE(Player::SeesKey("ERROR_COMMON_NOT_APPLICABLE"));
    EXPECT_TRUE(Cell("AVATAR_13").storeItem->bought);
    EXPECT_FALSE(Confirmation().IsOpen());
    EXPECT_FALSE(Hub().mLoadingPopUp->IsShowing());
    // One charge of 150 leaves 150 of 300. Had both attempts been charged, nothing would be left.
    EXPECT_EQ(Tessaron::Service::Profile::ProfileService::Instance()->GetCoins(), 150);

    // A fresh start drops what the app remembered, so the ownership seen afterwards comes from the
    // server.
    Restart();
    AwaitMenu();
    OpenTab(Menu().mProfile);
    EXPECT_TRUE(Cell("AVATAR_13").storeItem->bought);
    EXPECT_EQ(Me().coins, 150);
}

TEST_F(CosmeticsJourney, ACoinPurchaseWhoseAnswersAreLostIsCheckedAndThenOwnedWhileTheAppRuns) {
    // The orders arrive but their answers do not, and the asset list is cut off too. The app
    // therefore cannot tell whether it owns the avatar, and has to say that it is checking instead
    // of claiming a failure.
    wire.Always(Orders).DropAnswer();
    wire.Always("/static-assets").Drop();
    Player::Tap(Cell("AVATAR_13").coinPanel->btn);
    Confirm();
    EXPECT_TRUE(Player::SeesKey("MESSAGE_SHOP_PURCHASE_CHECKING"));
    EXPECT_FALSE(Player::SeesKey("ERROR_SHOP_NETWORK_CONNECTION"));
    EXPECT_FALSE(Confirmation().IsOpen());
    EXPECT_EQ(Cell("AVATAR_13").coinPanel->text->GetText(), Localize("TITLE_SHOP_CHECKING"));

    // Not offered for its price again while the store may have it.
    Player::Tap(Cell("AVATAR_13").selectBtn);
    Advance(1);
    EXPECT_FALSE(Confirmation().IsOpen());
    EXPECT_FALSE(Cell("AVATAR_13").storeItem->bought);

    // With the rules gone the check can get through. Ownership must then appear without a tap or a
    // restart, and with a single charge of 150.
    wire.ClearRules();
    ASSERT_TRUE(AdvanceUntil([] { return Cell("AVATAR_13").storeItem->bought; }, 10));
    Advance(1);
    EXPECT_FALSE(Player::CanSee(Cell("AVATAR_13").coinPanel->root));
    EXPECT_EQ(Tessaron::Service::Profile::ProfileService::Instance()->GetCoins(), 150);
    EXPECT_EQ(Me().coins, 150);
}

TEST_F(CosmeticsJourney, ACheckedPurchaseThatTheStoreNeverGotIsOfferedAgain) {
    // Drop, unlike DropAnswer in the test above, keeps the order from the store. The player sees
    // the same checking message, but the check has to end the other way.
    wire.Always(Orders).Drop();
    wire.Always("/static-assets").Drop();
    Player::Tap(Cell("AVATAR_13").coinPanel->btn);
    Confirm();
    EXPECT_TRUE(Player::SeesKey("MESSAGE_SHOP_PURCHASE_CHECKING"));

    wire.ClearRules();
    EXPECT_TRUE(AdvanceUntil([] { return Player::SeesKey("ERROR_SHOP_NETWORK_CONNECTION"); }, 10));
    EXPECT_FALSE(Cell("AVATAR_13").storeItem->bought);
    // The cell shows its price again in place of the checking text, so the item can be bought
    // anew; that purchase is the only one charged.
    EXPECT_EQ(Cell("AVATAR_13").coinPanel->text->GetText(), "150");
    Player::Tap(Cell("AVATAR_13").coinPanel->btn);
    Confirm();
    EXPECT_TRUE(Cell("AVATAR_13").storeItem->bought);
    EXPECT_EQ(Me().coins, 150);
}

} // namespace
