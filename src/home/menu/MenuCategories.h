#pragma once

#include "platform/widgets/Button.h"

Q_MOC_INCLUDE("home/profile/ProfilePage.h")
Q_MOC_INCLUDE("home/tab/HomePage.h")
Q_MOC_INCLUDE("shop/tab/ShopPage.h")
Q_MOC_INCLUDE("social/friends/FriendsPage.h")
Q_MOC_INCLUDE("social/rankings/LeaderboardPage.h")

namespace Tessaron::UI {

class FriendsPage;
class HomePage;
class LeaderboardPage;
class ProfilePage;
class ShopPage;

/// One tab as the main menu sees it: its footer button, and what choosing it does.
class MenuCategory : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_REF(Button, btn)

    virtual void Init();
    virtual void Select();
    virtual void UnSelect();

    /// As a tap would: moves the pager and selects the tab.
    void Click() const { btn->onClick.Raise(); }

protected:
    /// Between the tap's sound and the selection.
    virtual void OnTapped() {}
};

class ProfileCategory : public Tessaron::UI::MenuCategory {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Tessaron::UI::ProfilePage, mProfilePage)

    void Init() override;
    void Select() override;
};

class ShopCategory : public Tessaron::UI::MenuCategory {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Tessaron::UI::ShopPage, shop)

    void Select() override;
};

class HomeCategory : public Tessaron::UI::MenuCategory {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Tessaron::UI::HomePage, home)

    void Select() override;
    QVector3D GetAchievmentBtnPos() const;
    void ShakeAchievmentBtn() const;
};

/// A tap always loads the rankings, once; a swipe only the first time.
class LeaderboardCategory : public Tessaron::UI::MenuCategory {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Tessaron::UI::LeaderboardPage, mLeaderboardPage)

    void Select() override;

private:
    void OnTapped() override;
};

class FriendsCategory : public Tessaron::UI::MenuCategory {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF_AS(Tessaron::UI::FriendsPage, FriendPage, friendPage)

    void Select() override;
};

} // namespace Tessaron::UI
