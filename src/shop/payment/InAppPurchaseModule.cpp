/*
 * Connects a payment module's receipt validator to the module's overridable handlers, and gives
 * derived modules one raise method per event. The base handlers do nothing, so a verdict becomes a
 * purchase event only where a derived module overrides them. Most raise methods log first, so the
 * log entry precedes whatever the listeners do.
 */
#include "shop/payment/InAppPurchaseModule.h"

#include "foundation/log/Log.h"

namespace InAppPurchase::Modules {

using namespace EventArguments;

InAppPurchaseModule::InAppPurchaseModule(std::unique_ptr<Receipts::IReceiptValidator> validator)
    : ReceiptValidator(std::move(validator)) {
    // The handler is a virtual call made when the event arrives, not during construction, so it
    // reaches the derived module's override.
    ReceiptValidator->ReceiptValidationSucceeded.Add(this, [this](const auto& args) {
        HandleReceiptValidationSucceeded(args);
        Log::Information("Receipt validated: Product Id " + args.ProductId);
    });
    ReceiptValidator->ReceiptValidationFailed.Add(this, [this](const auto& args) {
        HandleReceiptValidationFailed(args);
        Log::Information("Receipt validation failed: Product Id " + args.ProductId);
    });
}

void InAppPurchaseModule::Initialize(const Products& products) {
    // The flag is not set here: DoInitialize has to set it. Until it does, another call runs
    // DoInitialize again; afterwards calls do nothing, which keeps a module from subscribing
    // twice.
    if (!_isInitialized)
        DoInitialize(products);
}

void InAppPurchaseModule::RaiseInitializeFailed(const InitializeFailedEventArgs& args) {
    Log::Warning("IAP Initialization Failed");
    InitializeFailed.Raise(args);
}

void InAppPurchaseModule::RaisePurchaseFailed(const PurchaseFailedEventArgs& args) {
    Log::Warning("Purchase Failed");
    PurchaseFailed.Raise(args);
}

void InAppPurchaseModule::RaiseInitialized() {
    Log::Information("IAP has been Initialized");
    Initialized.Raise();
}

void InAppPurchaseModule::RaisePurchaseSucceeded(const PurchaseSucceededEventArgs& args) {
    Log::Information("Purchase Succeeded: Product Id " + args.ProductId);
    PurchaseSucceeded.Raise(args);
}

void InAppPurchaseModule::RaiseReceiptValidating(const ReceiptValidatingEventArgs& args) {
    Log::Information("Receipt validating: Product Id " + args.ProductId + ", Token " + args.Token);
    ReceiptValidating.Raise(args);
}

void InAppPurchaseModule::RaisePurchaseDeferred(const PurchaseDeferredEventArgs& args) {
    PurchaseDeferred.Raise(args);
}

} // namespace InAppPurchase::Modules
