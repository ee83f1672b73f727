#pragma once

#include "shop/store/OrderRecords.h"

/// The orders that were paid at the gateway and that the store has yet to answer. They stay on the device, each under
/// its user, so that neither a broken line nor the end of the app loses one.
namespace InAppPurchase::Receipts::PaidOrders {

std::vector<Models::PurchaseRequestData> Of(int userId);
void Keep(const Models::PurchaseRequestData& order);
void Forget(const Models::PurchaseRequestData& order);

} // namespace InAppPurchase::Receipts::PaidOrders
