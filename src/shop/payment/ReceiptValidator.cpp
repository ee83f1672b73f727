#include "shop/payment/ReceiptValidator.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/ui/UIManager.h"
#include "server/errors/RestClientException.h"
#include "server/rest/LineNotice.h"
#include "shop/payment/Checkout.h"
#include "shop/payment/PaidOrders.h"
#include "shop/store/StoreManager.h"

namespace InAppPurchase::Receipts {

using namespace ServiceApi::Exceptions;
using Models::PurchaseRequestData;
using Tessaron::Server::StoreManager;
using Tessaron::UI::UIManager;

namespace {

struct Answer {
    /// The goods are the player's, by this request or by an earlier one.
    bool booked = false;
    std::exception_ptr error;
};

/// Keeps the order on the device until the store has accepted or refused it.
Task<Answer> Place(PurchaseRequestData order) {
    PaidOrders::Keep(order);
    try {
        co_await StoreManager::Instance()->CreatePurchaseOrder(order);
        PaidOrders::Forget(order);
        co_return Answer{.booked = true};
    } catch (const HttpClientErrorException& refusal) {
        if (!refusal.unanswered)
            PaidOrders::Forget(order);
        co_return Answer{refusal.Is(Tessaron::Exceptions::BusinessErrorType::DUPLICATE_REQUEST),
                         std::current_exception()};
    } catch (const std::exception&) {
        co_return Answer{.error = std::current_exception()};
    }
}

/// Not yet settled by another attempt, such as the player's tap on the same product.
bool IsKept(const PurchaseRequestData& order) {
    return std::ranges::any_of(PaidOrders::Of(order.userId),
                               [&](const auto& kept) { return kept.referenceNumber == order.referenceNumber; });
}

bool IsUnanswered(const std::exception_ptr& failure) {
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const NoAnswerException&) {
        return true;
    } catch (...) {
    }
    return false;
}

void TellPlayer(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const HttpServerErrorException& error) {
        Log::Warning("CheckPayment HttpServerErrorException , " + error.Message());
        UIManager::Instance()->ShopServerError();
    } catch (const RestClientException& error) {
        Log::Warning("CheckPayment RestClientException, " + error.Message());
        UIManager::Instance()->ShopNetworkError();
    } catch (const std::exception& error) {
        Log::Error("CheckPayment Exception, " + MessageOf(error));
        UIManager::Instance()->NotApplicable();
    }
}

/// Brings goods on screen that no buyer is waiting for. After a failure the next load does.
Task<> ShowGoods(int productId) {
    try {
        for (auto product : co_await StoreManager::Instance()->GetProductsById({productId})) {
            if (product.components.empty())
                product.components = {product};
            co_await StoreManager::Instance()->UpdateUserProfile(product);
        }
    } catch (const std::exception& error) {
        Log::Warning("Cannot show what was bought: {Error}", error);
    }
}

} // namespace

Task<> ReceiptValidator::CreateOrder(PurchaseRequestData order) {
    return Confirm(std::move(order), false);
}

Task<> ReceiptValidator::RepeatOrder(PurchaseRequestData order) {
    return Confirm(std::move(order), true);
}

Task<> ReceiptValidator::Confirm(PurchaseRequestData order, bool isRepeat) {
    UIManager::Instance()->mLoadingPopUp->Show();
    Answer answer = co_await Place(order);
    // The store may have booked an order whose answer never came. Asked again under the same reference, it says so.
    const bool wasUnanswered = IsUnanswered(answer.error);
    if (wasUnanswered)
        answer = co_await Place(order);
    // Before the events, whose handlers cover their own reloads with it.
    UIManager::Instance()->HideBusyOverlay();

    // A duplicate means that the store has this payment's reference: an attempt whose answer was lost, also one that
    // the REST layer sent again itself, has booked it.
    if (answer.booked) {
        ReceiptValidationSucceeded.Raise({order.code.value_or(""), order.referenceNumber});
        co_return;
    }
    if (IsUnanswered(answer.error)) {
        // The store may have it: the player is not sent to pay again, and sees the balance as the store has it now.
        Log::Warning("CheckPayment unanswered, {Error}", answer.error);
        co_await Checkout::ReloadBalance();
        UIManager::Instance()->PaymentChecking();
        SettleWhenAnswered(order, true);
        co_return;
    }
    TellPlayer(answer.error);
    ReceiptValidationFailed.Raise({order.code.value_or(""), order.referenceNumber, MessageOf(answer.error)});
}

Task<> ReceiptValidator::DeliverPaidOrders() {
    bool delivered = false;
    for (const auto& order : PaidOrders::Of(Tessaron::Service::Profile::ProfileService::Instance()->UserId())) {
        const Answer answer = co_await Place(order);
        delivered |= answer.booked;
        if (answer.booked)
            co_await ShowGoods(order.productId);
        else
            Log::Warning("The paid order for {Code} was not delivered: {Error}", order.code.value_or(""), answer.error);
        if (IsUnanswered(answer.error))
            SettleWhenAnswered(order, false);
    }
    if (!delivered)
        co_return;
    co_await Checkout::WhenSeen([] { UIManager::Instance()->PurchaseSuccess(); });
}

void ReceiptValidator::SettleWhenAnswered(PurchaseRequestData order, bool buyerWaits) {
    if (_waiting.insert(order.referenceNumber).second)
        _settling.Run(Settle(std::move(order), buyerWaits));
}

Task<> ReceiptValidator::Settle(PurchaseRequestData order, bool buyerWaits) {
    Answer answer;
    do {
        co_await ServiceApi::LineNotice::Next();
        answer = {};
        if (!IsKept(order))
            break;
        answer = co_await Place(order);
    } while (IsUnanswered(answer.error));
    _waiting.erase(order.referenceNumber);
    if (!answer.booked && !answer.error)
        co_return;

    if (answer.booked && buyerWaits) {
        ReceiptValidationSucceeded.Raise({order.code.value_or(""), order.referenceNumber});
    } else if (answer.booked) {
        co_await ShowGoods(order.productId);
        co_await Checkout::WhenSeen([] { UIManager::Instance()->PurchaseSuccess(); });
    } else {
        TellPlayer(answer.error);
        ReceiptValidationFailed.Raise({order.code.value_or(""), order.referenceNumber, MessageOf(answer.error)});
    }
}

} // namespace InAppPurchase::Receipts
