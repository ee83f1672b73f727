/*
 * Passes requests from the UI hub on to the main menu, its tabs and the match. Apart from Connect,
 * which writes pointers into the hub once they can be found, the methods look up the page again at
 * each call and keep nothing here.
 */
#include "app/FeatureLinks.h"

#include "foundation/ui/UIManager.h"
#include "home/cosmetics/AvatarsRefrence.h"
#include "home/cosmetics/EmojiesRefrence.h"
#include "home/menu/MainMenuPage.h"
#include "home/tab/HomePage.h"
#include "match/GameManager.h"
#include "match/hud/HudPage.h"
#include "shop/ads/AdiveryAdsManager.h"
#include "social/friends/FriendsPage.h"

namespace Tessaron {

using UI::MainMenuPage;

void FeatureLinks::Connect(UI::UIManager& hub) {
    hub.AvatarsRefrence = AvatarsRefrence::Instance();
    hub.EmojiesRefrence = EmojiesRefrence::Instance();
    // The hub's mainMenuPage, and its mProfile for the next line, must be set by now, since both
    // pointers are read through them.
    hub.mFooter = hub.mainMenuPage->footer;
    hub.ProfilePage = hub.mainMenuPage->mProfile->mProfilePage;
    // The lambda holds the hub by reference, so the hub must live as long as this subscription.
    AdiveryAdsManager::Instance()->OnErrorAction.Add(&hub, [&hub] { hub.OnAdsErrorAction(); });
}

void FeatureLinks::InitMainMenu() {
    MainMenuPage::Instance()->Init();
}

void FeatureLinks::UpdateMainMenu() {
    MainMenuPage::Instance()->UpdateData();
}

void FeatureLinks::ShowMenuWithoutChangingTab() {
    MainMenuPage::Instance()->ShowProfile(false);
}

bool FeatureLinks::IsHomeGettingStoreItems() const {
    return MainMenuPage::Instance()->mHome->home->gettingStoreItem;
}

void FeatureLinks::OnNextFriendsTap(Action action) {
    MainMenuPage::Instance()->footer->AddExtraActionToFriendButton(std::move(action));
}

void FeatureLinks::OnNextProfileTap(Action action) {
    MainMenuPage::Instance()->footer->AddExtraActionToProfileButton(std::move(action));
}

void FeatureLinks::ShowShareHint() {
    MainMenuPage::Instance()->mFriends->FriendPage->ShowShareTutorial(true);
}

bool FeatureLinks::IsBoardCovered() const {
    // The exit dialog is asked only when the HUD page does not cover the board.
    return UI::UIManager::Instance()->HudPage->CoversBoard() || GameManager::Instance()->ExitGamePopup.IsShowing();
}

} // namespace Tessaron
