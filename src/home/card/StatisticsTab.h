#pragma once

#include "foundation/pools/Pool.h"
#include "home/card/BaseTab.h"
#include "platform/core/Json.h"

namespace Tessaron::UI {

/// One row of the statistics.
class StatItemController : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Text, mKeytxt)
    SCENE_REF(Text, mValueTxt)

    void Set(const QString& name, const QString& value) const;
};

/// The shown player's statistics, named and ordered by the server.
class StatisticsTab : public Tessaron::UI::BaseTab {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(QQmlComponent, rowTemplate)

    void Init(ITab* card) override;
    void Select() override;
    void Clear() override { statItem.DeactivateItems(); }

private:
    void ShowStats();
    void OnStats(const Json& reply);

    Patterns::Pool<StatItemController> statItem;
};

} // namespace Tessaron::UI
