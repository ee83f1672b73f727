#include "shop/energy/EnergyPopUp.h"

#include "accounts/profile/Profile.h"
#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/core/Wait.h"
#include "foundation/ui/UIManager.h"
#include "home/menu/MainMenuPage.h"
#include "platform/Crypto.h"
#include "platform/Preferences.h"
#include "platform/animation/Animate.h"
#include "platform/core/Random.h"
#include "server/assets/AssetService.h"
#include "server/errors/RestClientException.h"
#include "shop/ads/AdiveryAdsManager.h"
#include "shop/energy/EnergySystemManager.h"
#include "shop/payment/Checkout.h"
#include "shop/store/StoreManager.h"

namespace Tessaron::UI {

using Platform::Preferences;
using Server::Analytics;
using Server::StoreManager;
using Service::Asset::AssetService;
using ServiceApi::Exceptions::ConflictException;
using ServiceApi::Exceptions::NoAnswerException;

namespace {

constexpr int FewestIcons = 9;
constexpr int MostIcons = 14;
constexpr double ShortestFlight = 0.6;
constexpr double LongestFlight = 1;

int UserId() {
    return Service::Profile::ProfileService::Instance()->UserId();
}

/// The same for every attempt until one is answered, also across restarts, so that the store books only one.
QString PendingReference(const QString& key) {
    if (Preferences::Get().GetString(key).isEmpty())
        Preferences::Get().SetString(key, Platform::Crypto::NewGuid());
    return Preferences::Get().GetString(key);
}

/// Awaits an order that carries the key's reference, frees the key and reads the new energy. The order stands when
/// the energy cannot be read just now, and the meter catches up later.
template <class Reply>
Task<> Settle(QString key, Task<Reply> order) {
    try {
        co_await order;
    } catch (const ConflictException& conflict) {
        // A duplicate means that an earlier attempt went through and its answer was lost.
        if (!conflict.Is(Exceptions::BusinessErrorType::DUPLICATE_REQUEST))
            throw;
    }
    Preferences::Get().DeleteKey(key);
    if (!co_await AssetService::Instance()->GetUserEnergy(UserId()))
        MainMenuPage::Instance()->energySystemManager->CatchUp();
}

/// A coin order whose answer never came is asked for once more under its reference, which the store answers as a
/// duplicate when it had booked it.
Task<> SettleCoinOrder(QString key, InAppPurchase::Models::PurchaseRequestData order) {
    bool unanswered = false;
    try {
        co_await Settle(key, StoreManager::Instance()->CreatePurchaseOrder(order));
    } catch (const NoAnswerException& error) {
        Log::Warning("No answer to an energy order, asking again: {Error}", error);
        unanswered = true;
    }
    if (unanswered)
        co_await Settle(key, StoreManager::Instance()->CreatePurchaseOrder(order));
}

void HandleConflictException() {
    UIManager::Instance()->NotApplicable();
}

void EventAfterEarn(bool ad, const QString& earned, const QString& cost) {
    AnalyticsManager::Instance()->SendEvent(ad ? Analytics::EnergyGainedWithAD : Analytics::EnergyGainedWithCoin,
                                            {{Analytics::EarnAmount, earned}, {Analytics::CostAmount, cost}});
}

} // namespace

Task<> EnergyPopUp::BuyEnergyWithCoin(int coinAmount) {
    return BuyWithCoin(coinProductData, coinAmount, "cant bought Energy With Coin : ");
}

Task<> EnergyPopUp::BuyUnlimitedEnergyWithCoin(int coinAmount) {
    return BuyWithCoin(unlimitedProductData, coinAmount, "cant bought Unlimited Energy With Coin : ");
}

Task<> EnergyPopUp::BuyWithCoin(ProductData package, int coinAmount, QString failureLog) {
    const auto busy = UIManager::Instance()->mLoadingPopUp->ShowWhileInScope();
    bool ordered = false;
    bool unanswered = false;
    try {
        const InAppPurchase::Models::PurchaseRequestData order{.referenceNumber = PendingReference(package.title),
                                                               .currency = NameOf(Server::Model::CurrencyType::COIN),
                                                               .price = coinAmount,
                                                               .productId = package.id,
                                                               .userId = UserId()};
        co_await SettleCoinOrder(package.title, order);
        ordered = true;
        co_await Profile::Instance()->GetUserData();
        Run(DoAnimation());
        // The bolts alone may fly by unnoticed, and the coins were spent.
        UIManager::Instance()->PurchaseSuccess();
        EventAfterEarn(false, coinPackageEarn, TextOf(coinAmount));
    } catch (const ConflictException&) {
        HandleConflictException();
    } catch (const NoAnswerException& error) {
        Log::Warning(failureLog + MessageOf(error));
        unanswered = !ordered;
    } catch (const std::exception& error) {
        Log::Warning(failureLog + MessageOf(error));
    }
    if (!unanswered)
        co_return;
    // The store may still have booked it: the player sees what it holds now, and a retry carries the same reference.
    co_await AssetService::Instance()->GetUserEnergy(UserId());
    co_await InAppPurchase::Checkout::ReloadBalance();
    UIManager::Instance()->ShopNetworkError();
}

void EnergyPopUp::ShowAds() {
    if (AdiveryAdsManager::IsProviderActive())
        AdiveryAdsManager::Instance()->ShowAds(Guard([this] { Run(VideoReward()); }));
}

Task<> EnergyPopUp::VideoReward() {
    const auto busy = UIManager::Instance()->mLoadingPopUp->ShowWhileInScope();
    try {
        const Server::Model::CreateRewardPurchaseOrder order{
            .referenceCode = PendingReference(PurchaseType_Ads), .productIds = {adProductData.id}, .userId = UserId()};
        co_await Settle(PurchaseType_Ads, StoreManager::Instance()->CreateRewardPurchaseOrder(order));
        // The reward is granted whether or not the energy can be read just now.
        if (AssetService::Instance()->UserEnergy)
            InitAdsItem();
        EventAfterEarn(true, TextOf(AssetService::Instance()->EnergyConfig->adsAmount), "Ad");
        Run(DoAnimation());
    } catch (const ConflictException&) {
        HandleConflictException();
    } catch (const std::exception& error) {
        Log::Warning("cant bought Energy With ads : " + MessageOf(error));
        UIManager::Instance()->CommonError();
    }
}

Task<> EnergyPopUp::DoAnimation() {
    Hide();
    co_await Wait::PointFiveSecond();
    for (int left = Random::Range(FewestIcons, MostIcons + 1); left > 0; --left) {
        Node* icon = effect.GetActive();
        icon->SetWorldPosition(Random::Pick(spawnPoints)->WorldPosition());
        Animate::MoveWorld(icon, effectTarget->WorldPosition(), Random::Range(ShortestFlight, LongestFlight))
            .SetEase(Ease::InBack)
            .OnComplete([icon] { icon->SetActive(false); });
    }
}

} // namespace Tessaron::UI
