#pragma once

#include "home/menu/Pagivane.h"

namespace Tessaron::UI {

/// Base of the five panels of the main menu. A tab is switched on whenever the menu shows, so that it hears its page
/// event; only its body is switched off while it is out of view. The menu refreshes its tabs a frame before their
/// first Start, so wire a tab in OnCreated.
class MenuTab : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_REF(Pagivane, mPagivane)
    /// Everything that the tab draws.
    SCENE_REF(Node, body)

protected:
    MenuTab(Pagivane::Tab tab, QQuickItem* parent) : Component(parent), _tab(tab) {}

    /// The pager has chosen this tab's panel.
    virtual void OnPageChosen() = 0;
    /// Reports a visit under the tab's objectName. One tap refreshes a tab up to three times, so repeats are dropped.
    void ReportVisit();

    void OnEnable() override;
    void OnDisable() override;

private:
    Pagivane::Tab _tab;
    double lastSentEventTime = 0;
};

} // namespace Tessaron::UI
