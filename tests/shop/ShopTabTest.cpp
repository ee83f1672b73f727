/*
 * Opens the shop tab with failing or altered product lists and checks which rows and which special
 * offer it shows.
 */
#include "shop/tab/ShopPage.h"
#include "support/game/ShopTest.h"

using Tessaron::UI::ShopItemController;

namespace {

class ShopTab : public ShopTest {
protected:
    static std::vector<ShopItemController*> Rows() { return Player::Seen<ShopItemController>(); }

    // Leaves the tab and comes back, which is when the shop may load its list again.
    static void Revisit() {
        OpenTab(Menu().mHome);
        OpenTab(Menu().mShop);
    }
};

TEST_F(ShopTab, AsksAgainAfterAFailureAndThenKeepsItsRows) {
    wire.Once("tag=shop-coin-packages").Reply(500);
    // Fails throughout, so the rows must load without the order count.
    wire.Always("/purchase-orders/count").Reply(500);
    LaunchToMenu();
    OpenTab(Menu().mShop);
    EXPECT_TRUE(Player::SeesKey("MESSAGE_SHOP_EMPTY"));
    EXPECT_FALSE(Shop().specialOfferController->ActiveSelf());

    Revisit();
    // The second visit must keep the five rows and not add them again.
    Revisit();
    ASSERT_EQ(Rows().size(), 5u);
    EXPECT_FALSE(Player::SeesKey("MESSAGE_SHOP_EMPTY"));
    EXPECT_FALSE(Rows()[0]->mPopular->ActiveSelf());
    EXPECT_TRUE(Rows()[2]->mPopular->ActiveSelf());
    EXPECT_FALSE(Rows()[0]->icon->Texture().isNull());
    // The coins of a package are grouped as its price is.
    EXPECT_EQ(Rows()[4]->mCoinCountTxt->GetText(), "20,000");
}

TEST_F(ShopTab, OffersNothingThatHasNoMoneyPrice) {
    const auto forCoinsOnly = [](Json& list) {
        // Items is changed as a list of its own and then written back as a new array. The first
        // product keeps just a coin price, so four of the five rows remain and the special offer
        // goes.
        Json::List products = list.Items();
        products[0].Set("prices", Json::Parse(R"([{"currency": "COIN", "price": 5}])"));
        list = Json::Array(products);
    };
    wire.Always("tag=shop-coin-packages").Edit(forCoinsOnly);
    wire.Always("tag=offer").Edit(forCoinsOnly);
    LaunchToMenu();
    OpenTab(Menu().mShop);
    EXPECT_EQ(Rows().size(), 4u);
    EXPECT_FALSE(Shop().specialOfferController->ActiveSelf());
}

} // namespace
