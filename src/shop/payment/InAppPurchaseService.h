#pragma once

#include "foundation/util/AppStore.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "shop/store/OrderRecords.h"

namespace InAppPurchase::EventArguments {

struct PurchaseSucceededEventArgs {
    /// The product's code.
    QString ProductId;
    QString ProductToken;
};

} // namespace InAppPurchase::EventArguments

namespace InAppPurchase::Service {

/// Buys a product with real money.
class InAppPurchaseService {
public:
    static constexpr auto Store = ConstantsEnums::AppStore::CafeBazaar;

    static InAppPurchaseService* Instance() { return &PerScene<InAppPurchaseService>(); }

    void Purchase(const Models::PurchaseRequestData& /*order*/) {}

    Event<const EventArguments::PurchaseSucceededEventArgs&> PurchaseSucceeded;
};

} // namespace InAppPurchase::Service
