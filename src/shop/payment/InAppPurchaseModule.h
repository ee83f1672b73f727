/*
 * Sets the contract between the purchase service, which calls the public methods and listens to
 * the events, and the concrete modules, which fill in the virtual ones. Initialize runs
 * DoInitialize until the module reports itself ready. A module that is given a validator owns it
 * and hears its verdicts through the two Handle methods.
 */
#pragma once

#include "shop/payment/ReceiptValidator.h"
#include "shop/store/ProductData.h"

namespace InAppPurchase::Modules {

/// One way of paying with money.
class InAppPurchaseModule : public EventArguments::PurchaseEvents, public Scope {
public:
    using Products = std::vector<Tessaron::Server::Model::ProductData>;

    virtual ~InAppPurchaseModule() = default;

    bool IsInitialized() const { return _isInitialized; }
    void Initialize(const Products& products);

    virtual void Purchase(Models::PurchaseRequestData order) = 0;
    virtual void Disconnect() = 0;
    virtual void Destroy() = 0;

    // Not part of PurchaseEvents, so the purchase service does not pass it on.
    Event<const EventArguments::PurchaseDeferredEventArgs&> PurchaseDeferred;

protected:
    // Leaves ReceiptValidator null and subscribes to nothing; a module built this way must not use
    // the validator.
    InAppPurchaseModule() = default;
    explicit InAppPurchaseModule(std::unique_ptr<Receipts::IReceiptValidator> validator);

    // Must set _isInitialized once the module can take orders, or the service turns every purchase
    // away.
    virtual void DoInitialize(const Products& products) = 0;

    virtual void RaiseInitializeFailed(const EventArguments::InitializeFailedEventArgs& args);
    virtual void RaisePurchaseFailed(const EventArguments::PurchaseFailedEventArgs& args);
    virtual void RaiseInitialized();
    virtual void RaisePurchaseSucceeded(const EventArguments::PurchaseSucceededEventArgs& args);
    virtual void RaiseReceiptValidating(const EventArguments::ReceiptValidatingEventArgs& args);
    virtual void RaisePurchaseDeferred(const EventArguments::PurchaseDeferredEventArgs& args);

    virtual void HandleReceiptValidationSucceeded(const Receipts::ReceiptValidationSucceededEventArgs& /*args*/) {}
    virtual void HandleReceiptValidationFailed(const Receipts::ReceiptValidationFailedEventArgs& /*args*/) {}

    std::unique_ptr<Receipts::IReceiptValidator> ReceiptValidator;
    bool _isInitialized = false;
};

} // namespace InAppPurchase::Modules
