#pragma once

#include "home/menu/MenuTab.h"

namespace Tessaron::UI {

class ShopPage : public Tessaron::UI::MenuTab {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ShopPage(QQuickItem* parent = nullptr) : MenuTab(Pagivane::Tab::Shop, parent) {}

    void UpdateData() {}
    void ShowPage() {}

private:
    void OnPageChosen() override { ShowPage(); }
};

} // namespace Tessaron::UI
