#pragma once

#include "shop/payment/ZarinPalIAPModule.h"

namespace InAppPurchase::Factories {

/// Makes the payment module of a build.
class IInAppPurchaseFactory {
public:
    virtual ~IInAppPurchaseFactory() = default;
    virtual std::unique_ptr<Modules::InAppPurchaseModule> Create() const = 0;
};

/// Every store flavour pays through the web gateway.
class InAppPurchaseFactory : public IInAppPurchaseFactory {
public:
    std::unique_ptr<Modules::InAppPurchaseModule> Create() const override {
        return std::make_unique<Modules::ZarinPalIAPModule>(std::make_unique<Receipts::ReceiptValidator>());
    }
};

} // namespace InAppPurchase::Factories
