#include "accounts/profile/Profile.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/ui/UIManager.h"
#include "home/menu/MainMenuPage.h"
#include "server/errors/RestClientException.h"
#include "server/rest/LineNotice.h"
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

enum class Outcome { Bought, NotBought, Unknown };

/// After an order whose answer never came: the store may have booked it, so the asset service is asked. None when
/// it cannot tell either.
Task<std::optional<bool>> IsOwnedNow(CosmeticRef item) {
    try {
        co_return co_await Tessaron::Server::StoreManager::Instance()->IsOwned(item->assetType, item->code);
    } catch (const std::exception& error) {
        Log::Error("Cannot tell whether {Code} was bought: {Error}", item->code, error);
    }
    co_return std::nullopt;
}

/// Whether the item is the player's afterwards. If not, the player has been told why.
Task<Outcome> PayCoinsFor(CosmeticRef item) {
    try {
        co_await Tessaron::Server::StoreManager::Instance()->CreatePurchaseOrder(
            Checkout::OrderFor(*item, CurrencyType::COIN));
        Tessaron::PlaySFX(Tessaron::SFX::PayCoin);
        co_return Outcome::Bought;
    } catch (const ServiceApi::Exceptions::NoAnswerException& error) {
        Log::Warning("No answer to buying {Code} with coins: {Error}", item->code, error);
    } catch (const ServiceApi::Exceptions::ConflictException& conflict) {
        // An earlier order went through, and its answer was lost.
        if (conflict.Is(BusinessErrorType::DUPLICATE_REQUEST))
            co_return Outcome::Bought;
        if (conflict.Is(BusinessErrorType::INSUFFICIENT_COIN)) {
            UIManager::Instance()->NeedCoin();
            co_return Outcome::NotBought;
        }
        UIManager::Instance()->NotApplicable();
        co_return Outcome::NotBought;
    } catch (const std::exception& error) {
        Log::Error("Failed to buy {Code} with coins: {Error}", item->code, error);
        UIManager::Instance()->NotApplicable();
        co_return Outcome::NotBought;
    }
    const auto owned = co_await IsOwnedNow(item);
    if (!owned)
        co_return Outcome::Unknown;
    co_await ReloadBalance();
    if (*owned) {
        Tessaron::PlaySFX(Tessaron::SFX::PayCoin);
        co_return Outcome::Bought;
    }
    // The order keeps its reference, so that trying again cannot charge twice.
    UIManager::Instance()->ShopNetworkError();
    co_return Outcome::NotBought;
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
    switch (co_await PayCoinsFor(item)) {
    case Outcome::Bought:
        Run(ReloadBalance());
        ShowAsBought(item);
        break;
    case Outcome::Unknown:
        // Offered again, it could be paid for twice.
        item->checking = true;
        Setup(storeItem);
        UIManager::Instance()->BuyItemPopUp->Hide();
        UIManager::Instance()->PurchaseChecking();
        Run(CheckWhenAnswered(item));
        break;
    case Outcome::NotBought:
        break;
    }
}

Task<> BaseShopView::CheckWhenAnswered(CosmeticRef item) {
    std::optional<bool> owned;
    while (!owned) {
        co_await ServiceApi::LineNotice::Next();
        owned = co_await IsOwnedNow(item);
    }
    item->checking = false;
    item->SetBought(*owned);
    // The cell may show another item by now.
    Setup(storeItem);
    co_await ReloadBalance();
    co_await Checkout::WhenSeen([bought = *owned] {
        if (bought)
            UIManager::Instance()->PurchaseSuccess();
        else
            UIManager::Instance()->ShopNetworkError();
    });
}

void BaseShopView::ShowAsBought(const CosmeticRef& item) {
    item->SetBought(true);
    UIManager::Instance()->PurchaseSuccess();
    Setup(storeItem);
    UIManager::Instance()->BuyItemPopUp->Hide();
}

} // namespace Items::Store
