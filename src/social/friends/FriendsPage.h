#pragma once

#include "home/menu/MenuTab.h"

namespace Tessaron::UI {

class FriendsPage : public Tessaron::UI::MenuTab {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FriendsPage(QQuickItem* parent = nullptr) : MenuTab(Pagivane::Tab::Friends, parent) {}

    enum class FriendPageState { MyFriend, Inbox };

    FriendPageState nowTab = FriendPageState::MyFriend;
    bool GetDataFromServer = false;

    void Show() {}
    void UpdateData() { ReportVisit(); }
    void UpdatePage(bool /*force*/) {}
    void ReloadPage(const Action& /*doneAction*/) {}
    static void HandleErrors(const std::exception_ptr& /*error*/) {}
    void ShowShareTutorial(bool /*active*/) {}

private:
    void OnPageChosen() override { UpdateData(); }
};

} // namespace Tessaron::UI
