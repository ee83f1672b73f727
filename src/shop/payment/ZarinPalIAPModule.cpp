/*
 * Takes a money order through the web gateway. Purchase either repeats an order already paid or
 * opens the payment page; the page's redirect keeps the order on the device, and its result sends
 * the order to the validator. The verdict comes back through the two Handle methods and leaves as
 * a purchase event. Between these callbacks the current order lives in _purchaseRequestData.
 */
#include "shop/payment/ZarinPalIAPModule.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/loading/DataBaseManager.h"
#include "foundation/ui/UIManager.h"
#include "shop/payment/PaidOrders.h"
#include "shop/store/StoreManager.h"
#include "shop/web/WebViewManager.h"

namespace InAppPurchase::Modules {

using namespace Receipts;
using Models::PurchaseRequestData;
using Tessaron::Service::Profile::ProfileService;
using Tessaron::UI::UIManager;
using Tessaron::WebView::WebViewManager;

ZarinPalIAPModule::ZarinPalIAPModule(std::unique_ptr<IReceiptValidator> validator)
    : InAppPurchaseModule(std::move(validator)) {
    ReceiptValidator->ReceiptValidationSucceeded.Add(
        this, [](const auto& args) { Log::Information("Purchase Success : " + args.ProductId); });
}

void ZarinPalIAPModule::DoInitialize(const Products&) {
    // Initialize checks this flag, so the subscriptions below are made once.
    _isInitialized = true;
    WebViewManager::Instance()->purchaseResult.Add(this, [this] { CheckPurchase(); });
    // The order keeps the authority that the game server gave it: an address can be made to name any other.
    WebViewManager::Instance()->purchaseRedirect.Add(this, [this] {
        if (_purchaseRequestData)
            PaidOrders::Keep(*_purchaseRequestData);
    });
    DataBaseManager::Instance()->onFinished.Add(this, [this] { Run(ReceiptValidator->DeliverPaidOrders()); });
}

// A payment that the store has yet to answer is not asked for twice. With an order kept for
// product 7, a tap on 7 repeats that order under its old reference, while a tap on 8 opens the
// gateway.
void ZarinPalIAPModule::Purchase(PurchaseRequestData order) {
    const auto paid = PaidOrders::Of(order.userId);
    const auto same = std::ranges::find(paid, order.productId, &PurchaseRequestData::productId);
    Run(same == paid.end() ? OpenGateway(std::move(order)) : ReceiptValidator->RepeatOrder(*same));
}

Task<> ZarinPalIAPModule::OpenGateway(PurchaseRequestData order) {
    // Covers the screen until this coroutine ends, by success or by exception.
    const auto busy = UIManager::Instance()->mLoadingPopUp->ShowWhileInScope();
    try {
        const ProfileService* player = ProfileService::Instance();
        const auto payment = co_await Tessaron::Server::StoreManager::Instance()->GetZarinPalPurchaseUrl(
            TextOf(player->UserId()), static_cast<int>(order.price), player->GetPhoneNumber());
        // Without an authority the order would have no reference to be kept, repeated or
        // recognised by. The error is caught below, before any page opens.
        if (payment.authority.isEmpty() || payment.paymentUrl.isEmpty())
            throw Error("The payment lacks its authority or its page");
        order.referenceNumber = payment.authority;
        // Stored with its reference and before the page opens, because the redirect and result
        // handlers read the order from here.
        _purchaseRequestData = order;
        WebViewManager::Instance()->OpenFramed(payment.paymentUrl);
    } catch (const std::exception& error) {
        Log::Information(MessageOf(error));
    }
}

void ZarinPalIAPModule::CheckPurchase() {
    // A result can arrive when no payment was started in this session; there is nothing to place
    // then.
    if (!_purchaseRequestData)
        return;
    Run(ReceiptValidator->CreateOrder(*_purchaseRequestData));
    RaiseReceiptValidating({TextOf(_purchaseRequestData->productId), _purchaseRequestData->referenceNumber});
    UIManager::Instance()->WebViewPopUp.base->Hide();
}

void ZarinPalIAPModule::HandleReceiptValidationSucceeded(const ReceiptValidationSucceededEventArgs& args) {
    // ProductId is the product's code here, which Checkout::PayWithMoney compares to find its
    // buyer.
    RaisePurchaseSucceeded({args.ProductId, args.Token});
}

void ZarinPalIAPModule::HandleReceiptValidationFailed(const ReceiptValidationFailedEventArgs& args) {
    // The message is left out: the validator has already told the player why before it raises this
    // event.
    RaisePurchaseFailed({args.ProductId});
}

} // namespace InAppPurchase::Modules
