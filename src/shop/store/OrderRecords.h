#pragma once

#include "platform/core/JsonRecord.h"

namespace InAppPurchase::Models {

/// A purchase order, in coins or money.
struct PurchaseRequestData {
    /// Lets the store recognise a repeated order. Left empty, the StoreManager supplies one.
    QString referenceNumber;
    /// The name of a CurrencyType.
    QString currency;
    qint64 price = 0;
    /// The app store of this build, for money purchases only.
    std::optional<QString> provider;
    int productId = 0;
    int userId = 0;
    /// The product's code; none for energy, which the store knows by its id.
    std::optional<QString> code;
    JSON_FIELDS(referenceNumber, currency, price, provider, productId, userId, code)
};

} // namespace InAppPurchase::Models

namespace Tessaron::Server::Model {

/// The reply to a purchase order.
struct CreatePurchaseOrderModel {
    int id = 0;
    int productId = 0;
    int userId = 0;
    QString status;
    QString message;
    JSON_FIELDS(id, productId, userId, status, message)
};

/// An order for products that the player has earned.
struct CreateRewardPurchaseOrder {
    QString referenceCode;
    std::vector<int> productIds;
    int userId = 0;
    JSON_FIELDS(referenceCode, productIds, userId)
};

/// How often a player has ordered a product under one promotion.
struct PurchaseCountData {
    int purchaseCount = 0;
    JSON_FIELDS(purchaseCount)
};

} // namespace Tessaron::Server::Model

namespace Tessaron::Server {

/// A payment that waits on the gateway's page.
struct ZarinPalCreatePaymentResponse {
    QString authority;
    QString paymentUrl;
    JSON_FIELDS(authority, paymentUrl)
};

} // namespace Tessaron::Server
