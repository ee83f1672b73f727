/*
 * Runs the offer banner from its picture to the purchase. Init stores the product that
 * OpenPaymentPage sends to Checkout. After payment the bought parts are applied through
 * StoreManager, and the shop page then decides again whether the banner stays.
 */
#include "shop/tab/SpecialOfferController.h"

#include "foundation/text/Localize.h"
#include "foundation/ui/UIManager.h"
#include "foundation/util/TextureDownloader.h"
#include "home/menu/MainMenuPage.h"
#include "shop/payment/Checkout.h"
#include "shop/store/StoreManager.h"
#include "shop/tab/PurchaseCelebration.h"
#include "shop/tab/ShopPage.h"

namespace Items {

void SpecialOfferController::OnCreated() {
    // This is the default tap, which Init replaces when it is given an action.
    btn->onClick.Set(this, [this] { OpenPaymentPage(); });
}

Task<> SpecialOfferController::Init(Tessaron::Server::Model::ProductData productData, Action action) {
    _productData = productData;
    if (action)
        btn->onClick.Set(this, action);
    if (placeHolderImg->Texture().isNull())
        co_await Utilities::TextureDownloaderExtensions::DownloadTextureAsync(placeHolderImg, productData.image,
                                                                              loadingIndicator);
}

void SpecialOfferController::OpenPaymentPage() {
    InAppPurchase::Checkout::PayWithMoney(this, _productData, [this] { Run(OnPurchaseSucceeded()); });
}

Task<> SpecialOfferController::OnPurchaseSucceeded() {
    try {
        // The scope ends with the try block, so this overlay is released before the refresh below
        // shows its own.
        const auto busy = Tessaron::UI::UIManager::Instance()->mLoadingPopUp->ShowWhileInScope();
        // The celebration waits for this call, so it is skipped when a part cannot be applied.
        co_await Tessaron::Server::StoreManager::Instance()->UpdateUserProfile(_productData);
        Tessaron::UI::CelebratePurchase(Localize("MESSAGE_SHOP_PURCHASE_SUCCESS"));
    } catch (const std::exception& error) {
        Log::Warning("Cannot apply the special offer: {Error}", error);
    }
    // Also after a failure: a sold-out offer must not be paid for again.
    co_await Tessaron::UI::MainMenuPage::Instance()->mShop->shop->InitSpecialOfferItem(true);
}

} // namespace Items
