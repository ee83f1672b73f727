/*
 * Builds the requests for products, orders and payments and names the type that each reply is read
 * into. Products and orders go through the store service, while the payment page is requested from
 * the game server. The methods are const and pass on what they are given, so checks on ids, prices
 * or repeated orders belong to the caller.
 */
#include "shop/store/StoreClient.h"

#include "server/Money.h"

namespace Tessaron::Server {

using namespace Model;

StoreClient::Reply<std::vector<ProductData>> StoreClient::GetProducts(const QString& tag) const {
    return _store.Get("/api/products").AddQuery("tag", tag).Send<std::vector<ProductData>>();
}

StoreClient::Reply<std::vector<ProductData>> StoreClient::GetProducts(const std::vector<int>& ids) const {
    QStringList texts;
    // The ids travel as one query value: 3, 7 and 12 become "3,7,12". An empty list gives an empty
    // value.
    for (const int id : ids)
        texts << QString::number(id);
    return _store.Get("/api/products").AddQuery("ids", texts.join(',')).Send<std::vector<ProductData>>();
}

StoreClient::Reply<ProductDataVersion> StoreClient::GetProductVersionConfig() const {
    return _store.Get("/api/products/version").Send<ProductDataVersion>();
}

StoreClient::Reply<PurchaseCountData> StoreClient::GetPurchaseOrderCount(int userId, int productId,
                                                                         int promotionId) const {
    return _store.Request(ServiceApi::HttpMethod::GET, "/api/purchase-orders/count")
        .AddQuery("userId", QString::number(userId))
        .AddQuery("productId", QString::number(productId))
        .AddQuery("promotionid", QString::number(promotionId))
        .Send<PurchaseCountData>();
}

StoreClient::Reply<CreatePurchaseOrderModel>
StoreClient::CreatePurchaseOrder(const InAppPurchase::Models::PurchaseRequestData& order) const {
    // The order carries its reference number in the body, so a repeat is recognisable only when it
    // is sent with the same number.
    return _store.Post("/api/purchase-orders").AddBodyData(order).Send<CreatePurchaseOrderModel>();
}

Task<> StoreClient::CreateRewardPurchaseOrder(const Model::CreateRewardPurchaseOrder& order) const {
    // No reply type is named here, so the caller gets no data back, only the task's completion.
    return _store.Post("/api/purchase-orders/reward").AddBodyData(order).Send();
}

StoreClient::Reply<ApiResponse<ZarinPalCreatePaymentResponse>>
StoreClient::CommandGetBuyUrl(const QString& description, int price, const QString& phone) const {
    // The price comes in Toman and the amount goes out in Rials, ten to the Toman: 5000 becomes
    // 50000. An empty phone is sent as an empty Json value instead of an empty text.
    const Json::Table body{{"amount", price * RialsPerToman},
                           {"description", description},
                           {"mobile", phone.isEmpty() ? Json() : Json(phone)},
                           {"email", ""}};
    return _gameServer.Post("/api/user/create_payment", body).Send<ApiResponse<ZarinPalCreatePaymentResponse>>();
}

} // namespace Tessaron::Server
