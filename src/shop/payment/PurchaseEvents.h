#pragma once

#include "platform/core/Event.h"

// ProductId is the product's code, except while a receipt is being validated, when it is the product's id in decimal.
// A token is the gateway's authority.

namespace InAppPurchase::EventArguments {

struct PurchaseSucceededEventArgs {
    QString ProductId;
    QString ProductToken;
};

struct PurchaseFailedEventArgs {
    QString ProductId;
};

struct PurchaseDeferredEventArgs {
    QString ProductId;
};

struct ReceiptValidatingEventArgs {
    QString ProductId;
    QString Token;
};

struct InitializeFailedEventArgs {};

/// What a payment module announces, and the purchase service passes on.
struct PurchaseEvents {
    Event<const PurchaseSucceededEventArgs&> PurchaseSucceeded;
    Event<const PurchaseFailedEventArgs&> PurchaseFailed;
    Event<> Initialized;
    Event<const InitializeFailedEventArgs&> InitializeFailed;
    Event<const ReceiptValidatingEventArgs&> ReceiptValidating;
};

} // namespace InAppPurchase::EventArguments

namespace InAppPurchase::Receipts {

struct ReceiptValidationSucceededEventArgs {
    QString ProductId;
    QString Token;
};

struct ReceiptValidationFailedEventArgs {
    QString ProductId;
    QString Token;
    QString Message;
};

} // namespace InAppPurchase::Receipts
