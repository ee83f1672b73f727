#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollView.h"

namespace Tessaron::UI {

class BaseTab;

/// The player card as its tabs see it.
class ITab {
public:
    virtual ~ITab() = default;

    virtual QString UnselectSpr() const = 0;
    virtual QString SelectSpr() const = 0;
    virtual void SelectCategory(BaseTab* tab) = 0;
};

/// One tab of the player card. It is switched on while selected.
class BaseTab : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_REF(Button, btn)
    SCENE_REF(ScrollView, scroller)
    /// Where the button's caption stands.
    SCENE_VALUE(QPointF, textPanelSelectPosition, QPointF(0, 8))
    SCENE_VALUE(QPointF, textPanelUnselectPosition, QPointF(0, 4))

    virtual void Init(ITab* card);
    virtual void Select();
    virtual void UnSelect();
    /// Drops what it shows, which belongs to another player.
    virtual void Clear() {}

protected:
    static void ReportVisit();

private:
    void SetSelected(bool selected);

    ITab* _tab = nullptr;
};

} // namespace Tessaron::UI
