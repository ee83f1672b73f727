#include "shop/energy/EnergyPopUp.h"

#include "accounts/profile/Profile.h"
#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/core/Wait.h"
#include "foundation/ui/UIManager.h"
#include "home/menu/MainMenuPage.h"
#include "platform/animation/Animate.h"
#include "platform/core/Random.h"
#include "server/assets/AssetService.h"
#include "server/errors/RestClientException.h"
#include "shop/ads/AdiveryAdsManager.h"
#include "shop/energy/EnergyOrders.h"
#include "shop/energy/EnergySystemManager.h"
#include "shop/payment/Checkout.h"

namespace Tessaron::UI {

using Server::Analytics;
using Server::Model::ProductData;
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

/// Reads the energy after an order. The order stands when it cannot be read just now, and the meter catches up later.
Task<> ReadEnergy() {
    if (!co_await AssetService::Instance()->GetUserEnergy(UserId()))
        MainMenuPage::Instance()->energySystemManager->CatchUp();
}

/// The store may have the order: the player sees what it holds now, and is not sent to buy again. The order is
/// placed again under its reference once the line answers.
Task<> TellChecking() {
    co_await AssetService::Instance()->GetUserEnergy(UserId());
    co_await InAppPurchase::Checkout::ReloadBalance();
    UIManager::Instance()->PurchaseChecking();
    MainMenuPage::Instance()->energySystemManager->SettleKeptOrders(true);
}

/// An order kept from a tap whose answer was lost is that tap's, and is settled before a new one starts. False when
/// it cannot be, and the player has been told.
Task<bool> SettleEarlierOrder(ProductData package) {
    if (!EnergyOrders::IsKept(package.title))
        co_return true;
    bool unanswered = false;
    try {
        co_await EnergyOrders::Place(package);
    } catch (const NoAnswerException& error) {
        Log::Warning("The earlier energy order is still unanswered: {Error}", error);
        unanswered = true;
    } catch (const std::exception& error) {
        Log::Warning("The earlier energy order failed: {Error}", error);
    }
    if (!EnergyOrders::IsKept(package.title))
        co_return true;
    if (unanswered)
        co_await TellChecking();
    else
        UIManager::Instance()->ShopServerError();
    co_return false;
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
    if (!co_await SettleEarlierOrder(package))
        co_return;
    bool unanswered = false;
    try {
        co_await EnergyOrders::Place(package);
    } catch (const ConflictException&) {
        HandleConflictException();
        co_return;
    } catch (const NoAnswerException& error) {
        Log::Warning(failureLog + MessageOf(error));
        unanswered = true;
    } catch (const std::exception& error) {
        Log::Warning(failureLog + MessageOf(error));
        co_return;
    }
    if (unanswered) {
        co_await TellChecking();
        co_return;
    }
    try {
        co_await ReadEnergy();
        co_await Profile::Instance()->GetUserData();
    } catch (const std::exception& error) {
        Log::Warning(failureLog + MessageOf(error));
    }
    Run(DoAnimation());
    // The bolts alone may fly by unnoticed, and the coins were spent.
    UIManager::Instance()->PurchaseSuccess();
    EventAfterEarn(false, coinPackageEarn, TextOf(coinAmount));
}

void EnergyPopUp::ShowAds() {
    if (AdiveryAdsManager::IsProviderActive())
        AdiveryAdsManager::Instance()->ShowAds(Guard([this] { Run(VideoReward()); }));
}

Task<> EnergyPopUp::VideoReward() {
    const auto busy = UIManager::Instance()->mLoadingPopUp->ShowWhileInScope();
    if (!co_await SettleEarlierOrder(adProductData))
        co_return;
    bool unanswered = false;
    try {
        co_await EnergyOrders::Place(adProductData);
    } catch (const ConflictException&) {
        HandleConflictException();
        co_return;
    } catch (const NoAnswerException& error) {
        Log::Warning("cant bought Energy With ads : " + MessageOf(error));
        unanswered = true;
    } catch (const std::exception& error) {
        Log::Warning("cant bought Energy With ads : " + MessageOf(error));
        UIManager::Instance()->CommonError();
        co_return;
    }
    if (unanswered) {
        co_await TellChecking();
        co_return;
    }
    // The reward is granted whether or not the energy can be read just now.
    co_await ReadEnergy();
    if (AssetService::Instance()->UserEnergy)
        InitAdsItem();
    if (const auto& config = AssetService::Instance()->EnergyConfig)
        EventAfterEarn(true, TextOf(config->adsAmount), "Ad");
    Run(DoAnimation());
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
