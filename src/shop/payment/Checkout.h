#pragma once

#include "platform/core/Scope.h"
#include "platform/core/Task.h"
#include "shop/store/OrderRecords.h"
#include "shop/store/ProductData.h"

/// The steps that every screen which sells something has in common.
namespace InAppPurchase::Checkout {

using Tessaron::Server::Model::CurrencyType;
using Tessaron::Server::Model::ProductData;

/// None when the product is not sold in that currency.
std::optional<int> PriceIn(const ProductData& product, CurrencyType currency);
/// The signed-in player's order, without a reference. Raises an Error when there is no such price.
Models::PurchaseRequestData OrderFor(const ProductData& product, CurrencyType currency);

/// Reports the tap on a price, and lets the player stay longer in a banking app before the scene reloads.
void PrepareForPayment(const ProductData& product);
/// Runs the action when the store has confirmed this product. A buyer waits only for its latest purchase.
void PayWithMoney(Scope* buyer, const ProductData& product, Action onPaid);
/// Runs the action once the menu shows and no short message is up, so that a late word on a purchase is seen.
Task<> WhenSeen(Action say);
/// Reads the player's coins again after a purchase. A failure is only logged: the purchase stands either way.
Task<> ReloadBalance(Action afterwards = {});

} // namespace InAppPurchase::Checkout
