/*
 * Shows one product and takes a tap on its button through payment. Set keeps the product that Buy
 * later hands to Checkout, and a paid order runs OnPurchaseSucceeded, which celebrates and reloads
 * the player.
 */
#include "shop/tab/ShopItemController.h"

#include "accounts/profile/Profile.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/log/Log.h"
#include "foundation/text/Localize.h"
#include "foundation/text/StringHelper.h"
#include "foundation/ui/UIManager.h"
#include "foundation/util/TextureDownloader.h"
#include "shop/payment/Checkout.h"
#include "shop/tab/PurchaseCelebration.h"

namespace Tessaron::UI {

using Helpers::StringHelper::MoneyFormat;

namespace Checkout = InAppPurchase::Checkout;

Task<> ShopItemController::Set(Server::Model::ProductData item) {
    shopItem = item;
    // The description also acts as a switch: an empty one hides this node.
    mPopular->SetActive(!item.description.isEmpty());
    descriptionTxt->SetText(item.description);
    mCoinCountTxt->SetText(MoneyFormat(item.actionValue));
    // Without an IRR price value() throws, which is why ShopPage filters the packages first.
    mPriceTxt->SetText(
        Profile::Instance()->GetCoinFormat(Checkout::PriceIn(item, Checkout::CurrencyType::IRR).value()));
    mCurrencyTxt->SetText(Localize("TITLE_UI_TOMAN"));
    // Set before the download is awaited, so the button works while the picture is still on its
    // way.
    mBuyBtn->onClick.Set(this, [this] { Buy(); });
    co_await Utilities::TextureDownloaderExtensions::DownloadTextureAsync(icon, item.image);
}

void ShopItemController::Buy() {
    Checkout::PrepareForPayment(shopItem);
    PlayClick();
    Checkout::PayWithMoney(this, shopItem, [this] { Run(OnPurchaseSucceeded()); });
}

Task<> ShopItemController::OnPurchaseSucceeded() {
    const QString message = Localize("MESSAGE_SHOP_PURCHASE_SUCCESS") + Localize("MESSAGE_SHOP_PURCHASE_ISSUE");
    CelebratePurchase(message);
    const auto busy = UIManager::Instance()->mLoadingPopUp->ShowWhileInScope();
    try {
        co_await Profile::Instance()->GetUserData();
        CelebratePurchase(message);
    } catch (const std::exception& error) {
        // The payment has already succeeded, so a failed reload is logged and not raised.
        Log::Warning("Cannot reload the player after a purchase: {Error}", error);
    }
}

} // namespace Tessaron::UI
