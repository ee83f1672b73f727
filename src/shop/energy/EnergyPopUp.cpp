/*
 * Loads the shop's packages, fills its three rows from them, opens the page and reports the
 * opening to analytics. Show starts the load, and the page appears once the packages are in.
 * Filling a row hands it the action that buys, and leaves behind the texts that ShowFrom reports.
 * While the page is open, an energy read fills the rows again from the packages kept in the
 * members, without a new load.
 */
#include "shop/energy/EnergyPopUp.h"

#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/text/Localize.h"
#include "foundation/ui/BackManager.h"
#include "foundation/ui/UIManager.h"
#include "home/menu/MainMenuPage.h"
#include "platform/animation/Animate.h"
#include "platform/core/Checked.h"
#include "server/assets/AssetService.h"
#include "server/rest/LineNotice.h"
#include "shop/ads/AdiveryAdsManager.h"
#include "shop/energy/EnergySystemManager.h"
#include "shop/payment/Checkout.h"
#include "shop/store/StoreManager.h"

namespace Tessaron::UI {

using Server::Analytics;
using Server::Model::ProductData;
using Service::Asset::AssetService;

namespace {

constexpr double BadgeInSeconds = 0.5;
constexpr double BadgeOutSeconds = 1;
constexpr int SecondsPerMinute = 60;

// A missing title throws instead of giving an empty package, so GetEnergyShopPackage stops before
// it reaches PageManager::Show.
ProductData Titled(const std::vector<ProductData>& packages, const QString& title) {
    const auto package = std::ranges::find(packages, title, &ProductData::title);
    if (package == packages.end())
        throw Error("There is no package " + title);
    return *package;
}

int CoinPrice(const ProductData& package) {
    return Required(InAppPurchase::Checkout::PriceIn(package, Server::Model::CurrencyType::COIN), "coin price");
}

void TellVideoWasClosed() {
    constexpr int Size = 80;
    constexpr int Seconds = 2;
    UIManager::Instance()->GameMessagePopUp->Show(Localize("ERROR_ADS_CLOSE_AD"), Qt::red,
                                                  GameMessagePopUp::MessagePosition::Top, SceneHub::NormalFont, Size,
                                                  Seconds);
}

// Returns JSON as text, so the packages object in ShowFrom holds it as a string value and not as a
// nested object.
QString PackageDetail(const QString& cost, const QString& earned) {
    return Json::Object({{Analytics::PackageCost, cost}, {Analytics::EnergyEarnAmount, earned}}).Dump();
}

} // namespace

void EnergyPopUp::OnCreated() {
    PageManager::OnCreated();
    effect = {effectTemplate, this};
    backBtn->onClick.Set(this, [this] { Hide(); });
    AdiveryAdsManager::Instance()->closeAction.Add(this, TellVideoWasClosed);
    // An energy read that comes in while the shop shows, as after a lost one, redraws the rows that depend on it.
    AssetService::Instance()->OnUserEnergyReceived.Add(this, [this](const auto&) {
        // An id of 0 means that no load has set the ads package yet. No co_await parts the three
        // fillings of a load, so a read does not find only some of them done.
        if (IsShowing() && !IsHiding() && adProductData.id != 0) {
            InitCoinItem();
            InitAdsItem();
            InitUnlimitedItem();
        }
    });
}

void EnergyPopUp::Show() {
    // An order whose answer was lost settles now rather than at the next reply of the servers.
    ServiceApi::LineNotice::Knock();
    Run(GetEnergyShopPackage());
    // A hide may still be shrinking the badge; it is stopped first, or both animations would pull
    // at the same scale.
    _badgeScaling.Kill();
    _badgeScaling = Animate::Scale(badgeRect, 1, BadgeInSeconds).SetEase(Ease::Flash);
}

void EnergyPopUp::Hide() {
    // The back entry belongs to an open page. Without this check a second call during the hiding
    // would take away an entry that is not the shop's.
    if (IsShowing() && !IsHiding())
        BackManager::Instance()->RemoveLastBack();
    PageManager::Hide();
    _badgeScaling.Kill();
    _badgeScaling = Animate::Scale(badgeRect, 0, BadgeOutSeconds);
}

// Sends what the meter and the last filling of the rows hold at the time of the call; it does not
// wait for the load that Show started.
void EnergyPopUp::ShowFrom(bool plusBtn) const {
    const EnergySystemManager* meter = MainMenuPage::Instance()->energySystemManager;
    const Json status = Json::Object({{Analytics::CurrentAmount, TextOf(meter->LastEnergy)},
                                      {Analytics::TimeToNextEnergyRecover, TextOf(meter->RemainTimeToRevive)},
                                      {Analytics::AdEnergyStatus, adEnergyStatus},
                                      {Analytics::TimeToNextAdEnergy, TextOf(timeToNextAdEnergy)}});
    const Json packages = Json::Object({{Analytics::Package1, PackageDetail(coinPackageCost, coinPackageEarn)},
                                        {Analytics::Package2, PackageDetail("Ads", adPackageEarn)}});
    AnalyticsManager::Instance()->SendEvent(
        plusBtn ? Analytics::EnergyIndicClickedPopUpShown : Analytics::StartGameEnergyPopupShown,
        {{Analytics::EnergyStatus, status.Dump()}, {Analytics::EnergyPackagesDetail, packages.Dump()}});
}

Task<> EnergyPopUp::GetEnergyShopPackage() {
    const auto busy = UIManager::Instance()->mLoadingPopUp->ShowWhileInScope();
    try {
        const auto packages = co_await Server::StoreManager::Instance()->GetEnergyShopPackages();
        coinProductData = Titled(packages, PurchaseType_CoinSpent);
        InitCoinItem();
        adProductData = Titled(packages, PurchaseType_Ads);
        InitAdsItem();
        unlimitedProductData = Titled(packages, PurchaseType_UnlimitedEnergy);
        InitUnlimitedItem();

        // The load may end while an earlier hide is still under way, and Hide has then already
        // removed the back entry. Ending that hide first lets the check below add a new one, while
        // a page that stayed open keeps the one it has.
        FinishHiding();
        if (!IsShowing())
            BackManager::Instance()->AddBack([this] { Hide(); });
        PageManager::Show();
    } catch (const std::exception& error) {
        Log::Warning("cant get energy packages : " + MessageOf(error));
    }
}

void EnergyPopUp::InitCoinItem() {
    const int price = CoinPrice(coinProductData);
    coinPackageCost = TextOf(price);
    coinPackageEarn = TextOf(coinProductData.actionValue);
    // The tap carries the price shown here, which BuyWithCoin only reports to analytics; the order
    // takes its price from the package.
    buyWithCoinItem->SetCoinItem(coinPackageEarn, coinPackageCost, {},
                                 [this, price] { Run(BuyEnergyWithCoin(price)); });
    buyWithCoinItem->Activate(!EnergySystemManager::IsUnlimited());
}

void EnergyPopUp::InitUnlimitedItem() {
    const int price = CoinPrice(unlimitedProductData);
    buyUnlimitedItem->SetUnlimitedItem({}, TextOf(price), unlimitedProductData.description,
                                       !EnergySystemManager::IsUnlimited(),
                                       [this, price] { Run(BuyUnlimitedEnergyWithCoin(price)); });
}

void EnergyPopUp::InitAdsItem() {
    adEnergyStatus = "ready";
    adPackageEarn = TextOf(adProductData.actionValue);
    // The row can be tapped only when an action is given and unlimited mode is off, so every case
    // without an action is shown as inactive.
    const auto offer = [this](const QString& description, int waitSeconds = 0, const Action& action = {}) {
        buyWithAdsItem->SetAdsItem(adPackageEarn, Localize("TITLE_COMMON_FREE"), description, waitSeconds, action);
        buyWithAdsItem->Activate(action && !EnergySystemManager::IsUnlimited());
    };
    // The coin packages sell without a known energy; the video waits for it, as its allowance is part of it.
    const auto& knownConfig = AssetService::Instance()->EnergyConfig;
    const auto& knownEnergy = AssetService::Instance()->UserEnergy;
    if (!knownConfig || !knownEnergy) {
        // An earlier config with ads disabled may have hidden the row.
        buyWithAdsItem->SetActive(true);
        offer({});
        return;
    }
    const auto& config = *knownConfig;
    const auto& energy = *knownEnergy;
    buyWithAdsItem->SetActive(config.adsEnabled);
    const int videosLeft = config.adsMaxAllowed - energy.currentAdsCount;
    // The period is in minutes, the passed time in seconds: with a period of 60 and 1800 seconds
    // passed, 60 - 30 = 30 minutes are left.
    const int minutesLeft = config.adsPeriod - energy.lastAdsWatchPassedTime / SecondsPerMinute;
    // The first case that fits wins, so full energy hides a running wait. The wait needs a used-up
    // allowance, a known last video and at least one whole minute left; otherwise the video is
    // offered.
    if (!config.adsEnabled) {
        offer(Localize("TITLE_COMMON_COMING_SOON"));
    } else if (energy.currentValue >= config.maxValue) {
        offer(Localize("TITLE_UI_ENERGY_IS_FULL"));
    } else if (videosLeft <= 0 && energy.lastAdsWatchTime && minutesLeft >= 1) {
        offer({}, minutesLeft * SecondsPerMinute);
        // Kept in minutes, while the row above counts the same wait in seconds.
        timeToNextAdEnergy = minutesLeft;
        adEnergyStatus = "waiting";
    } else {
        offer(Localize("TITLE_COMMON_REMAIN") + ' ' + TextOf(videosLeft), 0, [this] { ShowAds(); });
    }
}

void EnergyPopUp::FinishAdsTimer() {
    if (EnergySystemManager::IsEnergyActive())
        InitAdsItem();
}

} // namespace Tessaron::UI
