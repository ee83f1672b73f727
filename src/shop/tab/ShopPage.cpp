/*
 * Fills the shop tab with the special offer and the coin packages. Init runs when the page is
 * chosen: it awaits the offer, loads the packages if no row is active, then settles the empty
 * state and the scroll position. Errors from the store are logged in the two loading methods, so
 * Init goes on to its last steps.
 */
#include "shop/tab/ShopPage.h"

#include "accounts/profile/Profile.h"
#include "accounts/profile/ProfileService.h"
#include "foundation/text/StringHelper.h"
#include "foundation/ui/UIManager.h"
#include "server/rest/LineNotice.h"
#include "shop/payment/Checkout.h"
#include "shop/store/StoreManager.h"

namespace Tessaron::UI {

using Helpers::StringHelper::MoneyFormat;
using Server::StoreManager;

namespace {

bool IsSoldForMoney(const Server::Model::ProductData& product) {
    // Both the rows and the banner are paid with money, so a product without an IRR price is left
    // out of either.
    return InAppPurchase::Checkout::PriceIn(product, Server::Model::CurrencyType::IRR).has_value();
}

} // namespace

void ShopPage::OnCreated() {
    shopPackagePool = {packageTemplate, scrollRect->content};
}

void ShopPage::UpdateData() {
    ReportVisit();
    mCupTxt->SetText(MoneyFormat(Service::Profile::ProfileService::Instance()->GetTotalCups()));
    mCoinTxt->SetText(Profile::Instance()->GetCoinFormat());
}

Task<> ShopPage::Init() {
    // A payment whose answer was lost settles now rather than at the next reply of the servers.
    ServiceApi::LineNotice::Knock();
    const auto busy = UIManager::Instance()->mLoadingPopUp->ShowWhileInScope();
    // False, because the overlay held by this method already covers the wait.
    co_await InitSpecialOfferItem(false);
    if (shopPackagePool.ActiveItems().empty())
        co_await LoadPackages();
    emptyState->SetActive(shopPackagePool.ActiveItems().empty());
    // The layout comes first because a normalized position is relative to the height of the
    // content.
    scrollRect->LayOutNow();
    scrollRect->SetVerticalNormalizedPosition(1);
}

Task<> ShopPage::LoadPackages() {
    try {
        const auto packages = co_await StoreManager::Instance()->GetShopPackages();
        // A second visit may have filled the list meanwhile.
        shopPackagePool.DeactivateItems();
        for (const auto& package : packages) {
            // Each row is started without being awaited, so a slow picture delays neither the
            // other rows nor the end of Init.
            if (IsSoldForMoney(package))
                Run(shopPackagePool.GetActive()->Set(package));
        }
    } catch (const std::exception& error) {
        Log::Error("coinPackages received failed : " + MessageOf(error));
    }
}

Task<> ShopPage::InitSpecialOfferItem(bool showLoading) {
    if (showLoading)
        UIManager::Instance()->mLoadingPopUp->Show();
    try {
        const auto offer = co_await StoreManager::Instance()->GetSpecialOffer();
        // The offer is tested before it is dereferenced, and a missing one hides the banner.
        specialOfferController->SetActive(offer && IsSoldForMoney(*offer));
        // The picture has no time limit, so the overlay does not wait for it.
        if (specialOfferController->ActiveSelf())
            Run(specialOfferController->Init(*offer));
    } catch (const std::exception& error) {
        Log::Error("Special offer received failed : " + MessageOf(error));
        specialOfferController->SetActive(false);
    }
    // Reached after a failure too, since the catch above does not rethrow, so the overlay shown at
    // the start is taken down.
    if (showLoading)
        UIManager::Instance()->HideBusyOverlay();
}

} // namespace Tessaron::UI
