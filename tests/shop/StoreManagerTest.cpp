/*
 * Checks the store manager against a scripted server, from catalogue downloads to orders and the
 * handing out of what was bought. The fixture signs a player in first, and the tests then call the
 * manager through Store() and wait for each answer with Await. Results are judged in three places:
 * the requests counted on the wire, the player's record on the server, and the cosmetics noted by
 * the recording catalogue. Several tests reset the manager halfway to see what outlives the
 * instance.
 */
#include "shop/store/StoreManager.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/loading/CosmeticCatalogues.h"
#include "server/assets/AssetService.h"
#include "support/game/ServerTest.h"

using namespace Tessaron::Server::Model;
using InAppPurchase::Models::PurchaseRequestData;
using Tessaron::Server::StoreManager;
using Tessaron::Service::Asset::AssetService;
using Tessaron::Service::Profile::ProfileService;

namespace {

// Reports nothing as bought and records each unlock under its code, so a test can ask which codes
// arrived and of what kind.
struct Catalogues : CosmeticCatalogues {
    OrderedMap<QString, int> Bought(Kind) const override { return {}; }
    void Unlock(Kind kind, const QString& code) override { unlocked.Set(code, kind); }
    void SetCurrentAvatar(const QString&) override {}

    OrderedMap<QString, Kind> unlocked;
};

class StoreFacade : public ServerTest {
protected:
    // The instance is fetched on every call, because a reference kept across StoreManager::Reset()
    // could point to the old one.
    static StoreManager& Store() { return *StoreManager::Instance(); }

    // Needs a product with at least one price and takes the first. The reference number and
    // provider stay unset, which the test of the lost answer relies on.
    PurchaseRequestData OrderFor(const ProductData& product) const {
        const PriceData& price = product.PriceList().at(0);
        return {.currency = NameOf(price.currency),
                .price = price.price,
                .productId = product.id,
                .userId = userId,
                .code = product.code};
    }

    static StoreManager::ProductAvailability Avatar(const QString& code) {
        for (const auto& each : Await(Store().GetAvailableProductByType(AssetType::AVATAR))) {
            if (each.product.code == code)
                return each;
        }
        throw std::logic_error("No such avatar");
    }

    const int userId = SignIn();
    Catalogues catalogues;
};

TEST_F(StoreFacade, ACatalogueIsDownloadedOncePerVersion) {
    wire.Once("tag=").Reply(503);
    EXPECT_THROW(Await(Store().GetShopPackages()), Error);
    // The version learned before the failed download is still good: this retry and the two getters
    // below bring no second version request.
    const Json packages = ToJson(Await(Store().GetShopPackages()));
    EXPECT_GT(packages.Size(), 0);
    EXPECT_FALSE(Await(Store().GetEnergyShopPackages()).empty());
    EXPECT_FALSE(Await(Store().GetLeagueAwards()).empty());
    EXPECT_EQ(wire.Count("/version"), 1);

    wire.ClearRequests();
    Await(Store().GetShopPackages());
    EXPECT_EQ(wire.Count(), 0);

    StoreManager::Reset();
    // The manager is new but the version is the same, so the packages come back equal without a
    // download.
    EXPECT_EQ(ToJson(Await(Store().GetShopPackages())), packages);
    EXPECT_EQ(wire.Count("tag="), 0);

    StoreManager::Reset();
    // One version higher makes the kept catalogue stale, and exactly one download has to follow.
    wire.Once("/version").Edit([](Json& body) { body.Set("version", body["version"].ToInt() + 1); });
    Await(Store().GetShopPackages());
    EXPECT_EQ(wire.Count("tag="), 1);
}

TEST_F(StoreFacade, ItemsAreAvailableWhenOwnedOrFreeAtTheLevel) {
    Me().items.insert("AVATAR_18");
    EXPECT_TRUE(Avatar("AVATAR_1").available) << "free";
    EXPECT_FALSE(Avatar("AVATAR_7").available) << "free from level 2";
    EXPECT_FALSE(Avatar("AVATAR_13").available) << "for sale";
    EXPECT_TRUE(Avatar("AVATAR_18").available) << "owned below its level";

    Me().awards["AWARD_LEAGUE_2"] = 3;
    // Awards that the player does not hold are listed too, with quantity 0.
    const auto awards = Await(Store().GetAwardsWithQuantity(userId));
    EXPECT_EQ(awards.at(0).quantity, 0);
    EXPECT_EQ(awards.at(1).quantity, 3);
}

TEST_F(StoreFacade, AnOrderRepeatedAfterALostAnswerIsChargedOnce) {
    Me().coins = 1000;
    const PurchaseRequestData order = OrderFor(Avatar("AVATAR_13").product);
    // The server books the order and only its answer is lost, so the client sees an error for
    // something already paid.
    wire.Once("/purchase-orders").DropAnswer();
    EXPECT_THROW(Await(Store().CreatePurchaseOrder(order)), Error);
    const Json first = wire.LastBody("/purchase-orders");
    EXPECT_TRUE(first.Has("provider") && first["provider"].IsNull());
    // OrderFor set no reference number, so this one was made by the manager.
    EXPECT_EQ(first["referenceNumber"].ToText().size(), 36);

    StoreManager::Reset();
    EXPECT_THROW(Await(Store().CreatePurchaseOrder(order)), ServiceApi::Exceptions::ConflictException);
    // The whole body is the same after a reset, reference number included. A fresh number would
    // let the server take the repeat for a second order and charge again.
    EXPECT_EQ(wire.LastBody("/purchase-orders"), first);
    EXPECT_EQ(Me().coins, 1000 - order.price);
}

TEST_F(StoreFacade, TheOfferIsPaidAppliedAndThenGone) {
    const ProductData offer = Await(Store().GetSpecialOffer()).value();
    PurchaseRequestData order = OrderFor(offer);
    const auto payment = Await(Store().GetZarinPalPurchaseUrl(QString::number(userId), offer.PriceList()[0].price, {}));
    // The amount sent is ten times the listed price: 500 would go out as 5000.
    EXPECT_EQ(wire.LastBody("/create_payment")["amount"].ToInt64(), order.price * 10);
    EXPECT_TRUE(wire.LastBody("/create_payment")["mobile"].IsNull());
    server.FinishPayment(QUrl(payment.paymentUrl), true);

    // The order must carry the authority of the finished payment in place of a number made by the
    // manager.
    order.referenceNumber = payment.authority;
    order.provider = "CafeBazaar";
    EXPECT_EQ(Await(Store().CreatePurchaseOrder(order)).productId, offer.id);

    // Empty until the callback runs, so a callback that is never called cannot pass for a balance
    // of 0.
    std::optional<int> coinsWhenDone;
    // The slow profile answer shows that the callback waits for it; called earlier, it would read
    // the old coins.
    wire.Once("/user/info").Delay(2);
    Await(Store().UpdateUserProfile(offer, [&] { coinsWhenDone = ProfileService::Instance()->GetCoins(); }));
    EXPECT_EQ(coinsWhenDone, Me().coins);
    EXPECT_EQ(catalogues.unlocked.At("AVATAR_24"), Catalogues::Kind::Avatar);
    EXPECT_EQ(catalogues.unlocked.At("EMOJI_16"), Catalogues::Kind::Emoji);
    EXPECT_GT(AssetService::Instance()->UserEnergy.value().unlimitedDuration, 0);
    EXPECT_FALSE(Await(Store().GetSpecialOffer()));
}

TEST_F(StoreFacade, APartThatCannotBeAppliedFailsTheCallerAfterThoseBeforeIt) {
    const Action never = [] { ADD_FAILURE(); };
    // Parts are applied in order: CHAT_7 is unlocked, the unknown type throws, and CHAT_8 after it
    // is never reached.
    const ProductData withUnknown{.components = {{.assetType = AssetType::AWARD},
                                                 {.code = "CHAT_7", .assetType = AssetType::CHAT},
                                                 {.assetType = AssetType{99}},
                                                 {.code = "CHAT_8", .assetType = AssetType::CHAT}}};
    EXPECT_THROW(Await(Store().UpdateUserProfile(withUnknown, never)), ArgumentError);
    EXPECT_TRUE(catalogues.unlocked.Has("CHAT_7"));
    EXPECT_FALSE(catalogues.unlocked.Has("CHAT_8"));

    // A coin part needs the profile from the server, so a failed fetch must reach the caller and
    // leave the callback uncalled.
    wire.Once("/user/info").Reply(500);
    EXPECT_THROW(Await(Store().UpdateUserProfile({.components = {{.assetType = AssetType::COIN}}}, never)), Error);
}

TEST_F(StoreFacade, ARewardIsOrderedByProductId) {
    const auto products = Await(Store().GetProductsById({402, 301}));
    ASSERT_EQ(products.size(), 2u);

    // With no energy and the refill starting at this moment, whatever the player has afterwards
    // comes from the reward.
    Me().energy = {.value = 0, .refillingSince = platform.clock.Now().toMSecsSinceEpoch()};
    Await(Store().CreateRewardPurchaseOrder({.referenceCode = "video-1", .productIds = {402}, .userId = userId}));
    EXPECT_EQ(Me().energy.value, server.CurrentEconomy().videoEnergy);
}

} // namespace
