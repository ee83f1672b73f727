#pragma once

#include "foundation/pools/Pool.h"
#include "foundation/ui/PageManager.h"
#include "platform/animation/Animation.h"
#include "shop/energy/EnergyItemController.h"
#include "shop/store/ProductData.h"

namespace Tessaron::UI {

// In here "UI" is this namespace, and qmllint cannot read a leading "::".
namespace Pages = ::UI::Pages;

/// The energy shop: energy for coins, energy for a video, and unlimited mode for coins.
class EnergyPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Each is a package's title, and the preference under which its order's reference waits for the store's answer.
    static constexpr auto PurchaseType_Ads = "ADS";
    static constexpr auto PurchaseType_CoinSpent = "COIN_SPENT";
    static constexpr auto PurchaseType_UnlimitedEnergy = "UNLIMITED_ENERGY";

    SCENE_REF(UI::Pages::EnergySystem::EnergyItemController, buyWithCoinItem)
    SCENE_REF(UI::Pages::EnergySystem::EnergyItemController, buyWithAdsItem)
    SCENE_REF(UI::Pages::EnergySystem::EnergyItemController, buyUnlimitedItem)
    SCENE_REF(Node, badgeRect)

    // The shower of icons after a purchase.
    SCENE_REF(QQmlComponent, effectTemplate)
    SCENE_REF(Node, effectTarget)
    SCENE_LIST(Node, spawnPoints)

    /// Opens once the packages have loaded.
    void Show() override;
    /// Reports the opening: from the meter, or else from the play button.
    void ShowFrom(bool plusBtn) const;
    void Hide() override;
    void FinishAdsTimer();

private:
    using ProductData = Server::Model::ProductData;

    void OnCreated() override;
    Task<> GetEnergyShopPackage();
    void InitCoinItem();
    void InitUnlimitedItem();
    void InitAdsItem();

    void ShowAds();
    Task<> VideoReward();
    Task<> BuyEnergyWithCoin(int coinAmount);
    Task<> BuyUnlimitedEnergyWithCoin(int coinAmount);
    Task<> BuyWithCoin(ProductData package, int coinAmount, QString failureLog);
    Task<> DoAnimation();

    Patterns::Pool<Node> effect;
    Animation _badgeScaling;
    ProductData adProductData;
    ProductData coinProductData;
    ProductData unlimitedProductData;

    // For analytics.
    QString adEnergyStatus;
    int timeToNextAdEnergy = 0;
    QString coinPackageCost;
    QString coinPackageEarn;
    QString adPackageEarn;
};

} // namespace Tessaron::UI
