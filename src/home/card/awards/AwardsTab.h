#pragma once

#include "foundation/pools/Pool.h"
#include "home/card/BaseTab.h"
#include "home/card/awards/AwardItemController.h"

namespace UI::PopUps::Achievement::Items {

/// One shelf of awards.
class AwardPlaceHolder : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(QQmlComponent, awardTemplate)
    SCENE_REF(QQuickItem, row)

    void Init() { awardItem.DeactivateItems(); }
    void AddReward(const Tessaron::Server::Model::ProductData& product, int quantity) {
        awardItem.GetActive()->Init(product, quantity);
    }

private:
    void OnCreated() override { awardItem = {awardTemplate, row}; }

    Patterns::Pool<::Items::AwardItemController> awardItem;
};

} // namespace UI::PopUps::Achievement::Items

namespace Tessaron::UI {

/// Every award that there is, with how many of each the shown player holds.
class AwardsTab : public Tessaron::UI::BaseTab {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Awards on one shelf.
    static constexpr int MaxCapacity = 3;

    SCENE_REF(QQmlComponent, rowTemplate)

    void Init(ITab* card) override;
    void Select() override;
    void Clear() override { awardItem.DeactivateItems(); }

private:
    using Shelf = ::UI::PopUps::Achievement::Items::AwardPlaceHolder;

    Task<> ShowAwards();

    Patterns::Pool<Shelf> awardItem;
};

} // namespace Tessaron::UI
