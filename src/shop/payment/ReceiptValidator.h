#pragma once

#include "shop/payment/PurchaseEvents.h"
#include "shop/store/OrderRecords.h"

#include <set>

namespace InAppPurchase::Receipts {

/// Turns a payment into goods.
class IReceiptValidator {
public:
    virtual ~IReceiptValidator() = default;

    /// Places a freshly paid order behind the busy overlay. Raises one of the two events and never fails; when the
    /// store's answer is lost, the player is told that the payment is being checked, and the event comes once the
    /// line answers.
    virtual Task<> CreateOrder(Models::PurchaseRequestData order) = 0;
    /// The same for one of the PaidOrders. That the store has it already then counts as a success.
    virtual Task<> RepeatOrder(Models::PurchaseRequestData order) = 0;
    /// Places all of the player's PaidOrders in the background, and announces the goods once the menu shows. One whose
    /// answer is lost again is placed again once the line answers.
    virtual Task<> DeliverPaidOrders() = 0;

    Event<const ReceiptValidationSucceededEventArgs&> ReceiptValidationSucceeded;
    Event<const ReceiptValidationFailedEventArgs&> ReceiptValidationFailed;
};

/// Leaves the verdict to the store service. The gateway's authority is the order's reference, so a repeat is safe.
class ReceiptValidator : public IReceiptValidator {
public:
    Task<> CreateOrder(Models::PurchaseRequestData order) override;
    Task<> RepeatOrder(Models::PurchaseRequestData order) override;
    Task<> DeliverPaidOrders() override;

private:
    Task<> Confirm(Models::PurchaseRequestData order, bool isRepeat);
    /// With a buyer waiting, the success event brings the goods on screen; without one, this does.
    void SettleWhenAnswered(Models::PurchaseRequestData order, bool buyerWaits);
    Task<> Settle(Models::PurchaseRequestData order, bool buyerWaits);

    /// The references of the orders that wait for the line.
    std::set<QString> _waiting;
    Scope _settling;
};

} // namespace InAppPurchase::Receipts
