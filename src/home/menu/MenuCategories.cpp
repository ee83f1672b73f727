/*
 * Defines what happens when a main menu tab is tapped, selected or left. A tap plays the sound,
 * runs OnTapped and then has the menu select the tab; a swipe enters at Select alone. Each Select
 * lights the button, refreshes or shows its page and settles where the back action leads: from the
 * other tabs to home, and from home nowhere within the menu.
 */
#include "home/menu/MenuCategories.h"

#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/log/Log.h"
#include "foundation/ui/BackManager.h"
#include "home/menu/MainMenuPage.h"
#include "home/profile/ProfilePage.h"
#include "home/tab/HomePage.h"
#include "shop/tab/ShopPage.h"
#include "social/friends/FriendsPage.h"
#include "social/rankings/LeaderboardPage.h"

namespace Tessaron::UI {

using Server::Analytics;

namespace {

/// The pager can come to rest after another page has taken the menu's place, and that page keeps its way back.
bool MenuOwnsBack() {
    return MainMenuPage::Instance()->IsOpen();
}

void LeadBackToHome() {
    if (!MenuOwnsBack())
        return;
    // Clearing first leaves a single way back, however many tabs were visited before; otherwise
    // they would pile up.
    BackManager::Instance()->RemoveAllBacks();
    BackManager::Instance()->AddBack([] { MainMenuPage::Instance()->ShowForceHomePage(); });
}

} // namespace

void MenuCategory::Init() {
    btn->onClick.Add(MainMenuPage::Instance(), [this] {
        PlayClick();
        // Runs before SelectCat, so a tab can still tell from its old state what Select is going
        // to do.
        OnTapped();
        MainMenuPage::Instance()->SelectCat(this);
    });
}

void MenuCategory::Select() {
    btn->image->SetAlpha(1);
}

void MenuCategory::UnSelect() {
    btn->image->SetAlpha(0);
}

void ProfileCategory::Init() {
    // The page is prepared before its button starts to answer taps.
    mProfilePage->Init();
    MenuCategory::Init();
}

void ProfileCategory::Select() {
    MenuCategory::Select();
    mProfilePage->Show();
    LeadBackToHome();
}

void ShopCategory::Select() {
    MenuCategory::Select();
    Log::Information("Shop Page");
    shop->UpdateData();
    LeadBackToHome();
    AnalyticsManager::Instance()->SendEvent(Analytics::VisitShop, {{Analytics::From, Analytics::ShopTab}});
}

void HomeCategory::Select() {
    MenuCategory::Select();
    Log::Information("HomeClass Page");
    home->UpdateData();
    // Home is where the other tabs lead back to, so it removes their entry and adds none.
    if (MenuOwnsBack())
        BackManager::Instance()->RemoveAllBacks();
}

QVector3D HomeCategory::GetAchievmentBtnPos() const {
    return home->AchievmentBtnPosition();
}

void HomeCategory::ShakeAchievmentBtn() const {
    home->ShakeAchievmentBtn();
}

// Handles just the case that Select skips: rankings that are already loaded are shown again on a
// tap, but not on a swipe.
void LeaderboardCategory::OnTapped() {
    if (mLeaderboardPage->LeaderboardLoaded)
        mLeaderboardPage->Show();
}

void LeaderboardCategory::Select() {
    MenuCategory::Select();
    if (!mLeaderboardPage->LeaderboardLoaded)
        mLeaderboardPage->Show();
    LeadBackToHome();
}

void FriendsCategory::Select() {
    MenuCategory::Select();
    // Once the page has its data, choosing the tab again only lights the button and renews the way
    // back.
    if (!FriendPage->GetDataFromServer)
        FriendPage->Show();
    LeadBackToHome();
    Log::Information("Friends Page");
}

} // namespace Tessaron::UI
