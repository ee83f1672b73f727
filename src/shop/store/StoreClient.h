#pragma once

#include "server/rest/ApiResponse.h"
#include "server/rest/ApiRoot.h"
#include "shop/store/OrderRecords.h"
#include "shop/store/ProductData.h"

namespace Tessaron::Server {

/// The endpoints of the store service, and the game server's one for starting a payment.
class StoreClient {
public:
    /// None when the reply has no body.
    template <class T>
    using Reply = Task<std::optional<T>>;

    Reply<std::vector<Model::ProductData>> GetProducts(const QString& tag) const;
    Reply<std::vector<Model::ProductData>> GetProducts(const std::vector<int>& ids) const;
    Reply<Model::ProductDataVersion> GetProductVersionConfig() const;
    Reply<Model::PurchaseCountData> GetPurchaseOrderCount(int userId, int productId, int promotionId) const;
    Reply<Model::CreatePurchaseOrderModel>
    CreatePurchaseOrder(const InAppPurchase::Models::PurchaseRequestData& order) const;
    Task<> CreateRewardPurchaseOrder(const Model::CreateRewardPurchaseOrder& order) const;
    /// The price is in Toman; an empty phone number is sent as null.
    Reply<ApiResponse<ZarinPalCreatePaymentResponse>> CommandGetBuyUrl(const QString& description, int price,
                                                                       const QString& phone) const;

private:
    ServiceApi::ApiRoot _store = ServiceApi::ApiRoot::Store();
    ServiceApi::ApiRoot _gameServer = ServiceApi::ApiRoot::GameServer();
};

} // namespace Tessaron::Server
