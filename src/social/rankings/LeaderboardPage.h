#pragma once

#include "home/menu/MenuTab.h"

namespace Tessaron::UI {

class LeaderboardPage : public Tessaron::UI::MenuTab {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LeaderboardPage(QQuickItem* parent = nullptr) : MenuTab(Pagivane::Tab::Leaderboard, parent) {}

    bool LeaderboardLoaded = false;

    void Show() {}
    void UpdateData() { ReportVisit(); }

private:
    void OnPageChosen() override { UpdateData(); }
};

} // namespace Tessaron::UI
