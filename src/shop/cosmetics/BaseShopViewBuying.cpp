#include "accounts/profile/Profile.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/ui/UIManager.h"
#include "home/menu/MainMenuPage.h"
#include "server/errors/RestClientException.h"
#include "shop/cosmetics/BaseShopView.h"
#include "shop/cosmetics/BuyItemPopUp.h"
#include "shop/payment/Checkout.h"
#include "shop/store/StoreManager.h"

namespace Checkout = InAppPurchase::Checkout;
using Tessaron::Exceptions::BusinessErrorType;
using Tessaron::Server::Model::CurrencyType;
using Tessaron::UI::UIManager;

namespace Items::Store {

namespace {

int GetPrice(const Cosmetic& item, CurrencyType currency) {
    return Checkout::PriceIn(item, currency).value_or(0);
}

Task<> ReloadBalance() {
    return Checkout::ReloadBalance([] { Tessaron::UI::MainMenuPage::Instance()->UpdateProfilePage(); });
}

/// After an order whose answer never came: the store may have booked it, so what the player owns and has is read
/// again before anything is said.
Task<bool> OwnsAfterAll(CosmeticRef item) {
    bool owned = false;
    try {
        owned = co_await Tessaron::Server::StoreManager::Instance()->IsOwned(item->assetType, item->code);
    } catch (const std::exception& error) {
        Log::Error("Cannot tell whether {Code} was bought: {Error}", item->code, error);
    }
    co_await ReloadBalance();
    if (owned) {
        Tessaron::PlaySFX(Tessaron::SFX::PayCoin);
        co_return true;
    }
    // The order keeps its reference, so that trying again cannot charge twice.
    UIManager::Instance()->ShopNetworkError();
    co_return false;
}

/// Whether the item is the player's afterwards. If not, the player has been told why.
Task<bool> PayCoinsFor(CosmeticRef item) {
    try {
        co_await Tessaron::Server::StoreManager::Instance()->CreatePurchaseOrder(
            Checkout::OrderFor(*item, CurrencyType::COIN));
        Tessaron::PlaySFX(Tessaron::SFX::PayCoin);
        co_return true;
    } catch (const ServiceApi::Exceptions::NoAnswerException& error) {
        Log::Warning("No answer to buying {Code} with coins: {Error}", item->code, error);
    } catch (const ServiceApi::Exceptions::ConflictException& conflict) {
        // An earlier order went through, and its answer was lost.
        if (conflict.Is(BusinessErrorType::DUPLICATE_REQUEST))
            co_return true;
        if (conflict.Is(BusinessErrorType::INSUFFICIENT_COIN)) {
            UIManager::Instance()->NeedCoin();
            co_return false;
        }
        UIManager::Instance()->NotApplicable();
        co_return false;
    } catch (const std::exception& error) {
        Log::Error("Failed to buy {Code} with coins: {Error}", item->code, error);
        UIManager::Instance()->NotApplicable();
        co_return false;
    }
    co_return co_await OwnsAfterAll(item);
}

} // namespace

void BaseShopView::BuyWithMoney() {
    Tessaron::PlayClick();
    const auto buy = [this, item = storeItem] { BuyWithMoneyAction(item); };
    Confirm(PurchaseType::MONEY, Guard(buy), GetPrice(*storeItem, CurrencyType::IRR));
}

void BaseShopView::BuyWithCoin() {
    Tessaron::PlayClick();
    const auto buy = [this, item = storeItem] { Run(BuyWithCoinAction(item)); };
    Confirm(PurchaseType::COIN, Guard(buy), GetPrice(*storeItem, CurrencyType::COIN));
}

void BaseShopView::BuyWithMoneyAction(const CosmeticRef& item) {
    Tessaron::PlayClick();
    // A late answer to an earlier payment has delivered it since the cell was drawn.
    if (item->bought)
        return ShowAsBought(item);
    Checkout::PrepareForPayment(*item);
    Checkout::PayWithMoney(this, *item, [this, item] { ShowAsBought(item); });
}

Task<> BaseShopView::BuyWithCoinAction(CosmeticRef item) {
    Tessaron::PlayClick();
    const auto busy = UIManager::Instance()->mLoadingPopUp->ShowWhileInScope();
    if (co_await PayCoinsFor(item)) {
        Run(ReloadBalance());
        ShowAsBought(item);
    }
}

void BaseShopView::ShowAsBought(const CosmeticRef& item) {
    item->SetBought(true);
    UIManager::Instance()->PurchaseSuccess();
    Setup(storeItem);
    UIManager::Instance()->BuyItemPopUp->Hide();
}

} // namespace Items::Store
