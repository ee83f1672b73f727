/*
 * Answers what is for sale and what the player owns by joining the store service with the player's
 * assets, and places the orders. Catalogue reads by tag meet in GetProductsByTag, which tries
 * productsDictionary first, then DataProviderService with the version from GetProductsVersion and
 * a loader that asks _storeClient. Orders go straight to _storeClient, with a kept reference where
 * the caller gave none. After a purchase UpdateUserProfile applies the bought parts, and OnReset
 * empties the dictionary.
 */
#include "shop/store/StoreManager.h"

#include "accounts/profile/Profile.h"
#include "accounts/profile/ProfileService.h"
#include "foundation/loading/CosmeticCatalogues.h"
#include "platform/Crypto.h"
#include "platform/Preferences.h"
#include "platform/core/Checked.h"
#include "server/assets/AssetService.h"
#include "server/config/DataProviderService.h"

namespace Tessaron::Server {

using namespace Model;
using InAppPurchase::Models::PurchaseRequestData;
using Service::Asset::AssetService;
using Service::Profile::ProfileService;

namespace {

constexpr auto ProductDataKey = "ProductDataKey";

template <class Asset>
const Asset* FindByCode(const std::vector<Asset>& assets, const QString& code) {
    const auto found = std::find_if(assets.begin(), assets.end(), [&](const Asset& each) { return each.code == code; });
    // The pointer leads into the caller's vector, so that vector must outlive it.
    return found == assets.end() ? nullptr : &*found;
}

QString KeptReference(const PurchaseRequestData& order) {
    auto& preferences = Platform::Preferences::Get();
    // Code "pack" and user 7 give "CreatePurchaseOrder-pack-7". Orders without a code share one
    // key per user.
    const QString key = "CreatePurchaseOrder-" + order.code.value_or("") + "-" + TextOf(order.userId);
    // A GUID is made only when the key is new, so a repeated order reads back the reference of the
    // first.
    if (!preferences.HasKey(key))
        preferences.SetString(key, Platform::Crypto::NewGuid());
    return preferences.GetString(key);
}

void Unlock(CosmeticCatalogues::Kind kind, const QString& code) {
    // Without catalogues the unlock is skipped without an error.
    if (auto* catalogues = CosmeticCatalogues::Find())
        catalogues->Unlock(kind, code);
}

} // namespace

Task<StoreManager::Products> StoreManager::GetProductsByTag(QString tag) {
    if (!productsDictionary.Has(tag)) {
        // The tag is part of the cache key, which keeps the catalogues apart: "awards" is stored
        // under "ProductDataKeyawards".
        const auto products = co_await DataProviderService::Instance()->FetchDataAsync<Products>(
            ProductDataKey + tag, [this] { return GetProductsVersion(); },
            [this, tag] { return _storeClient.GetProducts(tag); });
        // A missing answer is kept as an empty list, so the tag is not asked for again before
        // OnReset. An exception leaves before this line, and the next call tries anew.
        productsDictionary.Set(tag, products.value_or(Products()));
    }
    co_return productsDictionary.At(tag);
}

Task<int> StoreManager::GetProductsVersion() {
    if (!_productDataVersion)
        _productDataVersion = co_await _storeClient.GetProductVersionConfig();
    // An empty reply raises here and leaves the field unset, so the next call asks the store
    // again.
    co_return Required(_productDataVersion, "catalogue version").version;
}

Task<StoreManager::Products> StoreManager::GetProductsById(std::vector<int> ids) {
    co_return (co_await _storeClient.GetProducts(ids)).value_or(Products());
}

Task<StoreManager::Products> StoreManager::GetShopPackages() {
    return GetProductsByTag("shop-coin-packages");
}

Task<StoreManager::Products> StoreManager::GetEnergyShopPackages() {
    return GetProductsByTag("ENERGY-SHOP-PAGE");
}

Task<StoreManager::Products> StoreManager::GetAwards() {
    return GetProductsByTag("awards");
}

Task<StoreManager::Products> StoreManager::GetLeagueAwards() {
    return GetProductsByTag("league-rewards");
}

Task<std::optional<ProductData>> StoreManager::GetSpecialOffer() {
    // The list is a local copy because the references below point into it across the next
    // co_await.
    const Products offers = co_await GetProductsByTag("offer");
    if (offers.empty() || offers.front().promotions.empty())
        co_return std::nullopt;
    const ProductData& offer = offers.front();
    const PromotionData& promotion = offer.promotions.front();
    const PurchaseCountData orders = co_await GetProductPurchaseOrderCount(offer.id, promotion.id);
    // With one purchase allowed, a count of 0 still shows the offer and a count of 1 ends it.
    if (orders.purchaseCount >= promotion.allowedPurchaseCount)
        co_return std::nullopt;
    co_return offer;
}

Task<std::vector<StoreManager::ProductAvailability>> StoreManager::GetAvailableProductByType(AssetType type) {
    const auto owned =
        co_await AssetService::Instance()->GetUserAssetsByType(ProfileService::Instance()->UserId(), type);
    const Products products = co_await GetProductsByTag(NameOf(type));
    const int level = ProfileService::Instance()->GetUserLevel();

    std::vector<ProductAvailability> result;
    for (const ProductData& product : products) {
        // A product unlocked at level 5 without prices is free at level 7 but not at level 4. One
        // with a price must be owned, whatever the level.
        const bool isFree = level >= product.unlockLevel && product.PriceList().empty();
        result.push_back({product, isFree || FindByCode(owned, product.code) != nullptr});
    }
    co_return result;
}

Task<bool> StoreManager::IsOwned(AssetType type, QString code) {
    const auto owned =
        co_await AssetService::Instance()->GetUserAssetsByType(ProfileService::Instance()->UserId(), type);
    co_return FindByCode(owned, code) != nullptr;
}

Task<std::vector<StoreManager::AwardQuantity>> StoreManager::GetAwardsWithQuantity(int userId) {
    const auto counters = co_await AssetService::Instance()->GetUserAwards(userId);
    const Products awards = co_await GetAwards();

    std::vector<AwardQuantity> result;
    for (const ProductData& award : awards) {
        // The catalogue decides the result and its order: an award without a counter appears with
        // 0, and a counter without a catalogue entry is dropped.
        const auto* counter = FindByCode(counters, award.code);
        result.push_back({award, counter ? counter->currentValue : 0});
    }
    co_return result;
}

Task<PurchaseCountData> StoreManager::GetProductPurchaseOrderCount(int productId, int promotionId) {
    const int userId = ProfileService::Instance()->UserId();
    const auto count = co_await _storeClient.GetPurchaseOrderCount(userId, productId, promotionId);
    co_return Required(count, "order count");
}

Task<CreatePurchaseOrderModel> StoreManager::CreatePurchaseOrder(PurchaseRequestData order) {
    // A reference set by the caller is left alone. The order is this method's own copy, so the
    // caller's stays unchanged.
    if (order.referenceNumber.isEmpty())
        order.referenceNumber = KeptReference(order);
    co_return (co_await _storeClient.CreatePurchaseOrder(order)).value_or(CreatePurchaseOrderModel());
}

Task<> StoreManager::CreateRewardPurchaseOrder(Model::CreateRewardPurchaseOrder order) {
    return _storeClient.CreateRewardPurchaseOrder(order);
}

Task<ZarinPalCreatePaymentResponse> StoreManager::GetZarinPalPurchaseUrl(QString description, int price,
                                                                         QString phone) {
    const auto reply = co_await _storeClient.CommandGetBuyUrl(description, price, phone);
    // Two layers may be empty, the reply itself and the results inside it, and either one raises.
    co_return Required(Required(reply, "reply").results, "payment");
}

Task<> StoreManager::UpdateUserProfile(ProductData product, Action doneAction) {
    // The reloads run while the later parts are applied.
    std::vector<Task<>> reloads;
    bool supported = true;
    // The loop ends at the first part of an unknown type. Parts before it stay applied, and those
    // after it are not touched.
    for (auto part = product.components.begin(); supported && part != product.components.end(); ++part) {
        switch (part->assetType) {
        case AssetType::EMOJI:
            Unlock(CosmeticCatalogues::Kind::Emoji, part->code);
            break;
        case AssetType::AVATAR:
            Unlock(CosmeticCatalogues::Kind::Avatar, part->code);
            break;
        case AssetType::CHAT:
            Unlock(CosmeticCatalogues::Kind::Chat, part->code);
            break;
        case AssetType::COIN:
            reloads.push_back(::Profile::Instance()->GetUserData());
            break;
        case AssetType::ENERGY:
            // Unlike the coin reload, this one is awaited in place, so later parts wait for it.
            co_await AssetService::Instance()->GetUserEnergy(ProfileService::Instance()->UserId());
            break;
        case AssetType::AWARD: // Read afresh whenever the player card opens.
            break;
        default:
            supported = false;
        }
    }
    // The reloads are awaited before the check below, so the error is raised only after they have
    // ended. For the parts COIN, an unknown type and EMOJI, the coins are reloaded, the emoji
    // stays locked and the task fails.
    for (Task<>& reload : reloads)
        co_await reload;
    if (!supported)
        throw ArgumentError("A part of " + product.code + " has an asset type that cannot be applied");
    if (doneAction && !product.components.empty())
        doneAction();
}

void StoreManager::OnReset() {
    productsDictionary.clear();
}

} // namespace Tessaron::Server
