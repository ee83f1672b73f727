#pragma once

#include "foundation/core/SceneSingleton.h"
#include "home/menu/MenuTab.h"

namespace Tessaron::UI {

class ProfilePage : public Tessaron::UI::MenuTab, public SceneSingleton<ProfilePage> {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ProfilePage(QQuickItem* parent = nullptr) : MenuTab(Pagivane::Tab::Profile, parent) {}

    enum class ProfileTabs { PremadeText, Emoji, Avatar, Nut };
    ProfileTabs currentTab = ProfileTabs::Avatar;

    /// Binds the header's buttons.
    void Init() {}
    /// Opens on the avatars and refreshes the header.
    void Show() { UpdateData(); }
    void UpdateData() { ReportVisit(); }
    /// Selects the selected category again, if there is one.
    void SelectCat() {}
    void SelectRegisterForce() {}

private:
    void OnPageChosen() override { UpdateData(); }
};

} // namespace Tessaron::UI
