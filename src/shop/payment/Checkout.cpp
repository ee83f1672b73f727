/*
 * Looks up prices, builds orders from them, and hands a money order to InAppPurchaseService while
 * a one-shot handler waits for the matching success event. The service announces purchases to its
 * listeners by product code, so the handler filters for its own. Two coroutines serve the time
 * after a payment: one holds a message back until the player can see it, the other refreshes the
 * balance without letting a failure out.
 */
#include "shop/payment/Checkout.h"

#include "accounts/profile/Profile.h"
#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/loading/GameSceneManager.h"
#include "foundation/log/Log.h"
#include "foundation/ui/UIManager.h"
#include "platform/core/Checked.h"
#include "shop/payment/InAppPurchaseService.h"

namespace InAppPurchase::Checkout {

using Service::InAppPurchaseService;
using Tessaron::Server::Analytics;

// The first entry in the currency wins. A product priced only in IRR gives nullopt for another
// currency, so callers can tell "not sold" from a price of 0.
std::optional<int> PriceIn(const ProductData& product, CurrencyType currency) {
    const auto& prices = product.PriceList();
    const auto entry = std::ranges::find(prices, currency, &Tessaron::Server::Model::PriceData::currency);
    return entry == prices.end() ? std::nullopt : std::optional(entry->price);
}

Models::PurchaseRequestData OrderFor(const ProductData& product, CurrencyType currency) {
    const bool isMoney = currency == CurrencyType::IRR;
    // Required raises when PriceIn finds nothing, so no order leaves here without a price. The
    // provider is filled only for IRR. The gateway's reference comes later, in OpenGateway.
    return {.currency = NameOf(currency),
            .price = Required(PriceIn(product, currency), "price"),
            .provider = isMoney ? std::optional(NameOf(InAppPurchaseService::Store())) : std::nullopt,
            .productId = product.id,
            .userId = Tessaron::Service::Profile::ProfileService::Instance()->UserId(),
            .code = product.code};
}

void PrepareForPayment(const ProductData& product) {
    AnalyticsManager::Instance()->SendEvent(Analytics::ClickPackageBuy,
                                            {{Analytics::PackageName, product.code},
                                             {Analytics::PackageID, product.code},
                                             {Analytics::Gateway, NameOf(InAppPurchaseService::Store())}});
    GameSceneManager::Instance()->ChangeTimer(true);
}

void PayWithMoney(Scope* buyer, const ProductData& product, Action onPaid) {
    InAppPurchaseService* service = InAppPurchaseService::Instance();
    // Drops the handler of this buyer's earlier purchase. Otherwise an abandoned attempt would
    // leave its action behind, to run together with the new one.
    service->PurchaseSucceeded.Remove(buyer);
    // The code is copied into the handler because the event comes long after this call, when the
    // product reference may no longer be valid.
    service->PurchaseSucceeded.Add(buyer, [=, code = product.code, onPaid = std::move(onPaid)](const auto& purchase) {
        if (purchase.ProductId != code)
            return;
        // Unsubscribing comes before the action: if the action starts another purchase for the
        // same buyer, a removal afterwards would take away the new handler.
        service->PurchaseSucceeded.Remove(buyer);
        onPaid();
    });
    service->Purchase(OrderFor(product, CurrencyType::IRR));
}

Task<> WhenSeen(Action say) {
    const Tessaron::UI::UIManager* hub = Tessaron::UI::UIManager::Instance();
    // All three must hold in the same check: the menu is up, the splash is gone and no message
    // popup covers it.
    co_await WaitUntil([hub] {
        return hub->mainMenuPage.IsShowing() && !hub->SplashPage.IsShowing() && !hub->GameMessagePopUp->IsShowing();
    });
    say();
}

Task<> ReloadBalance(Action afterwards) {
    try {
        // Awaited inside the try so that a failed read ends here. The validator awaits this before
        // it tells the player that a payment is being checked, and must get that far.
        co_await Profile::Instance()->GetUserData(std::move(afterwards));
    } catch (const std::exception& error) {
        Log::Warning("Cannot read the balance after a purchase: {Error}", error);
    }
}

} // namespace InAppPurchase::Checkout
