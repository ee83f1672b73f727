#pragma once

#include "foundation/pools/PoolManager.h"
#include "foundation/ui/PageManager.h"
#include "platform/widgets/ScrollView.h"
#include "shop/cosmetics/BaseShopView.h"

namespace Tessaron::UI {

/// The avatar picker. Closing it leads to the profile tab.
class AvatarsPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(ScrollView, scroller)
    SCENE_REF(QQmlComponent, cellTemplate)

    void Show() override;
    void Hide() override;

private:
    void OnCreated() override;

    PoolHelper::PoolManager<Items::Store::BaseShopView> item;
};

} // namespace Tessaron::UI
