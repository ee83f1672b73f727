#pragma once

#include "foundation/pools/Pool.h"
#include "home/menu/MenuTab.h"
#include "platform/widgets/ScrollView.h"
#include "shop/tab/ShopItemController.h"
#include "shop/tab/SpecialOfferController.h"

namespace Tessaron::UI {

/// The shop tab: the special offer and the coin packages, all paid with money.
class ShopPage : public Tessaron::UI::MenuTab {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ShopPage(QQuickItem* parent = nullptr) : MenuTab(Pagivane::Tab::Shop, parent) {}

    SCENE_REF(Text, mCupTxt)
    SCENE_REF(Text, mCoinTxt)
    SCENE_REF(Items::SpecialOfferController, specialOfferController)
    SCENE_REF(ScrollView, scrollRect)
    SCENE_REF(QQmlComponent, packageTemplate)
    SCENE_REF(Node, emptyState)

    void UpdateData();
    void ShowPage() { Run(Init()); }
    /// Shows the banner while the player may still buy the offer. Never fails.
    Task<> InitSpecialOfferItem(bool showLoading);

private:
    void OnCreated() override;
    void OnPageChosen() override { ShowPage(); }
    Task<> Init();
    Task<> LoadPackages();

    Patterns::Pool<ShopItemController> shopPackagePool;
};

} // namespace Tessaron::UI
