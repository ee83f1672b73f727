#pragma once

#include "foundation/core/SceneSingleton.h"
#include "home/menu/MenuTab.h"

namespace Tessaron::UI {

class HomePage : public MenuTab, public SceneSingleton<HomePage> {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit HomePage(QQuickItem* parent = nullptr) : MenuTab(Pagivane::Tab::Home, parent) {}

    bool gettingStoreItem = false;

    void UpdateData() { ReportVisit(); }
    void SetNotify() {}
    void CheckLeagueAnimation() {}
    void ShowAchievmentNotif(bool /*active*/) {}
    QVector3D AchievmentBtnPosition() const { return {}; }
    void ShakeAchievmentBtn() {}
    void Hide() {}

private:
    void OnPageChosen() override { UpdateData(); }
};

} // namespace Tessaron::UI
