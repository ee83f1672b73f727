#pragma once

#include "shop/payment/InAppPurchaseModule.h"

namespace InAppPurchase::Modules {

/// Payment on the web gateway's page, in the scene's web view.
class ZarinPalIAPModule : public InAppPurchaseModule {
public:
    explicit ZarinPalIAPModule(std::unique_ptr<Receipts::IReceiptValidator> validator);

    /// When the product is paid already and still undelivered, that order is placed instead of a second payment.
    void Purchase(Models::PurchaseRequestData order) override;
    void Disconnect() override {}
    void Destroy() override { EndScope(); }

private:
    void DoInitialize(const Products& products) override;
    void HandleReceiptValidationSucceeded(const Receipts::ReceiptValidationSucceededEventArgs& args) override;
    void HandleReceiptValidationFailed(const Receipts::ReceiptValidationFailedEventArgs& args) override;

    Task<> OpenGateway(Models::PurchaseRequestData order);
    void CheckPurchase();

    /// The newest order that got a payment page.
    std::optional<Models::PurchaseRequestData> _purchaseRequestData;
};

} // namespace InAppPurchase::Modules
