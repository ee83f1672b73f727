#pragma once

#include "foundation/core/Singleton.h"
#include "shop/store/StoreClient.h"

namespace Tessaron::Server {

/// The store as every screen reaches it. Catalogues are kept in memory and in the versioned cache.
/// Failures of the servers reach the caller.
class StoreManager : public Singleton<StoreManager> {
public:
    using Products = std::vector<Model::ProductData>;

    struct ProductAvailability {
        Model::ProductData product;
        /// Owned, or free at the player's level.
        bool available = false;
    };

    struct AwardQuantity {
        Model::ProductData product;
        int quantity = 0;
    };

    Task<Products> GetProductsByTag(QString tag);
    Task<int> GetProductsVersion();
    /// Never cached.
    Task<Products> GetProductsById(std::vector<int> ids);
    Task<Products> GetShopPackages();
    Task<Products> GetEnergyShopPackages();
    Task<Products> GetAwards();
    Task<Products> GetLeagueAwards();

    /// None when there is no offer, or when the player has bought it as often as allowed.
    Task<std::optional<Model::ProductData>> GetSpecialOffer();
    Task<std::vector<ProductAvailability>> GetAvailableProductByType(Model::AssetType type);
    Task<std::vector<AwardQuantity>> GetAwardsWithQuantity(int userId);
    /// Read afresh, for an order whose answer never came.
    Task<bool> IsOwned(Model::AssetType type, QString code);
    Task<Model::PurchaseCountData> GetProductPurchaseOrderCount(int productId, int promotionId);

    /// An order without a reference gets the one kept for its code and user, so that the store answers a repeat with
    /// a ConflictException instead of charging twice.
    Task<Model::CreatePurchaseOrderModel> CreatePurchaseOrder(InAppPurchase::Models::PurchaseRequestData order);
    Task<> CreateRewardPurchaseOrder(Model::CreateRewardPurchaseOrder order);
    /// Raises an Error when the reply holds no payment.
    Task<ZarinPalCreatePaymentResponse> GetZarinPalPurchaseUrl(QString description, int price, QString phone);

    /// Applies the parts of a bought composite product to the catalogues, the profile and the energy. The task ends
    /// after the last of them, and fails if one does; the action runs only when there were parts and all went well.
    Task<> UpdateUserProfile(Model::ProductData product, Action doneAction = {});

protected:
    void OnReset() override;

private:
    StoreClient _storeClient;
    OrderedMap<QString, Products> productsDictionary;
    std::optional<Model::ProductDataVersion> _productDataVersion;
};

} // namespace Tessaron::Server
