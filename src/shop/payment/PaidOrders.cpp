/*
 * Keeps each user's paid orders as one JSON list in the preferences. Keep and Forget both read the
 * list without the given order and write it back, so an order is identified by its reference
 * number alone.
 */
#include "shop/payment/PaidOrders.h"

#include "foundation/log/Log.h"
#include "platform/Preferences.h"

namespace InAppPurchase::Receipts::PaidOrders {

using Models::PurchaseRequestData;
using Orders = std::vector<PurchaseRequestData>;
using Platform::Preferences;

namespace {

// User 42 gets the key "PaidOrders-42", so accounts on one device do not mix.
QString KeyOf(int userId) {
    return "PaidOrders-" + TextOf(userId);
}

Orders Besides(const PurchaseRequestData& order) {
    Orders orders = Of(order.userId);
    std::erase_if(orders, [&](const auto& kept) { return kept.referenceNumber == order.referenceNumber; });
    return orders;
}

void Store(int userId, const Orders& orders) {
    // An empty list removes the key; Of then falls back to "[]" and yields no orders.
    if (orders.empty())
        Preferences::Get().DeleteKey(KeyOf(userId));
    else
        Preferences::Get().SetString(KeyOf(userId), ToJson(orders).Dump());
}

} // namespace

Orders Of(int userId) {
    try {
        return ParseJson<Orders>(Preferences::Get().GetString(KeyOf(userId), "[]"));
    } catch (const JsonError& error) {
        Log::Error("Cannot read the paid orders: {Error}", error);
        return {};
    }
}

// Keeping an order again replaces it instead of adding a second. With A and B stored, keeping A
// leaves B, A. This matters because the gateway redirect and the validator both keep the same
// order.
void Keep(const PurchaseRequestData& order) {
    Orders orders = Besides(order);
    orders.push_back(order);
    Store(order.userId, orders);
}

void Forget(const PurchaseRequestData& order) {
    Store(order.userId, Besides(order));
}

} // namespace InAppPurchase::Receipts::PaidOrders
