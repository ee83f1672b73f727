#pragma once

#include "foundation/core/SceneSingleton.h"
#include "foundation/ui/PageManager.h"
#include "home/menu/FooterHandler.h"
#include "home/menu/MenuCategories.h"

Q_MOC_INCLUDE("challenges/home/HomePageChallengeView.h")
Q_MOC_INCLUDE("shop/energy/EnergySystemManager.h")

namespace Tessaron::UI {

class EnergySystemManager;
class HomePageChallengeView;

/// The page between matches. It keeps one of its tabs selected and is everybody's way to open or refresh them.
class MainMenuPage : public PageManager, public SceneSingleton<MainMenuPage> {
    Q_OBJECT
    QML_ELEMENT

public:
    using CategoryClass = MenuCategory;
    using ProfileClass = ProfileCategory;
    using ShopClass = ShopCategory;
    using HomeClass = HomeCategory;
    using LeaderboardClass = LeaderboardCategory;
    using FriendsClass = FriendsCategory;

    SCENE_REF(Tessaron::UI::ProfileCategory, mProfile)
    SCENE_REF(Tessaron::UI::ShopCategory, mShop)
    SCENE_REF(Tessaron::UI::HomeCategory, mHome)
    SCENE_REF(Tessaron::UI::LeaderboardCategory, mLeaderboard)
    SCENE_REF(Tessaron::UI::FriendsCategory, mFriends)
    SCENE_REF(Tessaron::UI::EnergySystemManager, energySystemManager)
    SCENE_REF(Tessaron::UI::HomePageChallengeView, homePageChallengeView)
    SCENE_REF(Tessaron::UI::FooterHandler, footer)

    // What exists only in Iran, here and on other pages.
    SCENE_REF(Node, shopFooter)
    SCENE_REF(Node, shopPage)
    SCENE_REF(Node, leaderboardFooter)
    SCENE_REF(Node, leaderboardPage)
    SCENE_REF(Node, instagram)
    SCENE_REF(Node, telegram)
    SCENE_REF(Node, registerEntry)
    SCENE_REF(Node, gameRulesAparat)
    SCENE_LIST(Node, settingEntries)
    /// Takes the shop's place elsewhere.
    SCENE_REF_AS(Node, ProfileFooter, profileFooter)

    CategoryClass* lastSelectedCat = nullptr;

    /// Once, when the configuration has loaded.
    void Init();
    /// Opens on the home tab and refreshes the tabs.
    void Show() override;
    void Hide() override;

    void ShowHomePage();
    /// Without force the pager stays where it is.
    void ShowProfile(bool force);
    void ShowShop(bool force);
    /// The state is a FriendsPage::FriendPageState.
    void ShowFriendPage(int state) const;
    void ShowForceHomePage() const { mHome->Click(); }

    void UpdateData() const;
    void UpdateProfilePage() const;
    void UpdateFriendPage(bool force) const;
    /// A second from now.
    void RefreshFriendPage(Action doneAction = {});
    void UpdateHomePageNotif() const;

    void AchievmentNotif(bool active) const;
    QVector3D GetAchievmentBtnPos() const { return mHome->GetAchievmentBtnPos(); }
    void ShakeAchievmentBtn() const { mHome->ShakeAchievmentBtn(); }
    void SelectRegisterForce() const;

    /// Also when it is the selected one already.
    void SelectCat(CategoryClass* cat);
    /// Selects the tab that lies on the panel.
    void UpdateFooter(int panel);
    void CheckGooglePlayChange();

private:
    void Start() override;
    void Open();
};

} // namespace Tessaron::UI
