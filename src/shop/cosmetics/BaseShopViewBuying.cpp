#include "accounts/profile/Profile.h"
#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/loading/GameSceneManager.h"
#include "foundation/ui/UIManager.h"
#include "home/menu/MainMenuPage.h"
#include "server/errors/RestClientException.h"
#include "shop/cosmetics/BaseShopView.h"
#include "shop/cosmetics/BuyItemPopUp.h"
#include "shop/payment/InAppPurchaseService.h"
#include "shop/store/StoreManager.h"

using InAppPurchase::Models::PurchaseRequestData;
using InAppPurchase::Service::InAppPurchaseService;
using Tessaron::Exceptions::BusinessErrorType;
using Tessaron::Server::Analytics;
using Tessaron::Server::Model::CurrencyType;
using Tessaron::UI::UIManager;

namespace Items::Store {

namespace {

int GetPrice(const Cosmetic& item, CurrencyType currency) {
    const auto entry = std::ranges::find(item.prices, currency, &Tessaron::Server::Model::PriceData::currency);
    return entry == item.prices.end() ? 0 : entry->price;
}

PurchaseRequestData OrderFor(const Cosmetic& item, CurrencyType currency) {
    return {.currency = NameOf(currency),
            .price = GetPrice(item, currency),
            .productId = item.id,
            .userId = Tessaron::Service::Profile::ProfileService::Instance()->UserId(),
            .code = item.code};
}

/// Whether the item is the player's afterwards. If not, the player has been told why.
Task<bool> PayCoinsFor(CosmeticRef item) {
    try {
        co_await Tessaron::Server::StoreManager::Instance()->CreatePurchaseOrder(OrderFor(*item, CurrencyType::COIN));
        Tessaron::PlaySFX(Tessaron::SFX::PayCoin);
        co_return true;
    } catch (const ServiceApi::Exceptions::ConflictException& conflict) {
        // An earlier order went through, and its answer was lost.
        if (conflict.Is(BusinessErrorType::DUPLICATE_REQUEST))
            co_return true;
        if (conflict.Is(BusinessErrorType::INSUFFICIENT_COIN)) {
            UIManager::Instance()->NeedCoin();
            co_return false;
        }
    } catch (const std::exception& error) {
        Log::Error("Failed to buy {Code} with coins: {Error}", item->code, error);
    }
    UIManager::Instance()->NotApplicable();
    co_return false;
}

Task<> ReloadBalance() {
    try {
        co_await Profile::Instance()->GetUserData([] { Tessaron::UI::MainMenuPage::Instance()->UpdateProfilePage(); });
    } catch (const std::exception& error) {
        Log::Error("Failed to reload the player after a purchase: {Error}", error);
    }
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
    auto* service = InAppPurchaseService::Instance();
    const QString store = NameOf(InAppPurchaseService::Store);
    AnalyticsManager::Instance()->SendEvent(
        Analytics::ClickPackageBuy,
        {{Analytics::PackageName, item->code}, {Analytics::PackageID, item->code}, {Analytics::Gateway, store}});
    GameSceneManager::Instance()->ChangeTimer(true);

    service->PurchaseSucceeded.Remove(this);
    service->PurchaseSucceeded.Add(this, [this, service, item](const auto& purchase) {
        if (purchase.ProductId != item->code)
            return;
        service->PurchaseSucceeded.Remove(this);
        ShowAsBought(item);
    });
    PurchaseRequestData order = OrderFor(*item, CurrencyType::IRR);
    order.provider = store;
    service->Purchase(order);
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
