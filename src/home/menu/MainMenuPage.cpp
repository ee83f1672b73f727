/*
 * Opens the main menu and keeps exactly one tab marked as the selected one. Selection comes from
 * two sides: a tapped button calls SelectCat at once, while a swipe reaches it through
 * UpdateFooter when the pager arrives. Init adapts the scene to the region before it prepares the
 * tabs. The remaining methods pass refreshes and notices on to the pages.
 */
#include "home/menu/MainMenuPage.h"

#include "challenges/home/HomePageChallengeView.h"
#include "foundation/core/ActionScheduler.h"
#include "home/profile/ProfilePage.h"
#include "home/tab/HomePage.h"
#include "server/config/GameConfigs.h"
#include "shop/energy/EnergySystemManager.h"
#include "shop/tab/ShopPage.h"
#include "social/friends/FriendsPage.h"

namespace Tessaron::UI {

namespace {
constexpr double FriendsRefreshDelay = 1;
}

void MainMenuPage::Start() {
    energySystemManager->Init();
    homePageChallengeView->Initialize();
    UpdateFriendPage(false);
}

void MainMenuPage::Init() {
    CheckGooglePlayChange();
    for (CategoryClass* tab : std::initializer_list<CategoryClass*>{mProfile, mShop, mHome, mLeaderboard, mFriends})
        tab->Init();
}

// The pager finds panels by their position among its content's children, so these must agree with
// Pagivane::Tabs. Outside Iran the shop and the leaderboard therefore have to leave the content,
// not just be switched off, which leaves Profile, Home and Friends as panels 0 to 2.
void MainMenuPage::CheckGooglePlayChange() {
    const bool inIran = GameConfigs::IsIran();
    const QList<Node*> entries{shopFooter, shopPage, leaderboardFooter, leaderboardPage,
                               instagram,  telegram, registerEntry,     gameRulesAparat};
    for (Node* entry : entries + settingEntries)
        entry->SetActive(inIran);
    mHome->home->header->SetCanBuyCoins(inIran);
    if (inIran)
        return;

    ProfileFooter->SetLocalPosition(shopFooter->LocalPosition());
    // Taken before the move, since the shop's parent changes with it. Running this twice would
    // climb from the new parent and end a level higher.
    QQuickItem* besideContent = shopPage->parentItem()->parentItem();
    shopPage->setParentItem(besideContent);
    leaderboardPage->setParentItem(besideContent);
}

void MainMenuPage::Open() {
    // A page that is closed as soon as it opened would otherwise leave nothing on the screen.
    FinishHiding();
    PageManager::Show();
}

void MainMenuPage::Show() {
    Open();
    // The shop is selected only in passing: ShowHomePage selects the home tab right after and
    // unselects it.
    SelectCat(mShop);
    ShowHomePage();
    UpdateData();
    mHome->home->CheckLeagueAnimation();
}

void MainMenuPage::Hide() {
    PageManager::Hide();
    mHome->home->Hide();
}

void MainMenuPage::ShowHomePage() {
    Open();
    energySystemManager->HideEffect();
    homePageChallengeView->UpdateChallengeUI();
    // The jump raises no event and counts as already arrived, so the pager will not call
    // UpdateFooter; the home tab has to be selected by hand below.
    footer->mScrollSnap->JumpToPanel(Pagivane::PanelOf(Pagivane::Tab::Home));
    SelectCat(mHome);
}

void MainMenuPage::ShowProfile(bool force) {
    Open();
    if (force)
        mProfile->Click();
}

void MainMenuPage::ShowShop(bool force) {
    Open();
    // The shop's node is inactive outside Iran; the menu still opens there, on whatever panel it
    // had.
    if (!shopPage->ActiveSelf())
        return;
    if (force)
        mShop->Click();
    else
        SelectCat(mShop);
}

void MainMenuPage::ShowFriendPage(int state) const {
    // Set before the click, because the click selects the tab and may show the friends page at
    // once.
    mFriends->FriendPage->nowTab = static_cast<FriendsPage::FriendPageState>(state);
    mFriends->Click();
}

void MainMenuPage::UpdateData() const {
    mProfile->mProfilePage->UpdateData();
    mShop->shop->UpdateData();
    mHome->home->UpdateData();
}

void MainMenuPage::UpdateProfilePage() const {
    mProfile->mProfilePage->SelectCat();
}

void MainMenuPage::UpdateFriendPage(bool force) const {
    mFriends->FriendPage->UpdatePage(force);
}

void MainMenuPage::RefreshFriendPage(Action doneAction) {
    // The callback is copied into the delayed action, so it outlives this call.
    const auto refresh = [this, doneAction = std::move(doneAction)] {
        UpdateFriendPage(false);
        mFriends->FriendPage->ReloadPage(doneAction);
    };
    ActionScheduler::Instance()->CallAction(refresh, FriendsRefreshDelay, false);
}

void MainMenuPage::UpdateHomePageNotif() const {
    mHome->home->SetNotify();
}

void MainMenuPage::AchievmentNotif(bool active) const {
    mHome->home->ShowAchievmentNotif(active);
}

void MainMenuPage::SelectRegisterForce() const {
    mProfile->mProfilePage->SelectRegisterForce();
}

// The old tab is unselected first. If it is the same tab, its button is dimmed and lit again, so
// it ends up lit and its Select runs anew.
void MainMenuPage::SelectCat(CategoryClass* cat) {
    if (lastSelectedCat)
        lastSelectedCat->UnSelect();
    lastSelectedCat = cat;
    cat->Select();
}

void MainMenuPage::UpdateFooter(int panel) {
    // Indexed by the value of Pagivane::Tab, not by panel. Outside Iran panel 1 is Home, whose
    // value 2 leads to mHome. A panel without a tab falls back to the friends tab.
    const std::array<CategoryClass*, 5> byTab{mShop, mProfile, mHome, mLeaderboard, mFriends};
    const auto tabs = Pagivane::Tabs();
    const bool known = panel >= 0 && panel < std::ssize(tabs);
    CategoryClass* cat = known ? byTab[static_cast<std::size_t>(tabs[static_cast<std::size_t>(panel)])] : mFriends;
    // A tapped tab was selected at the tap; selecting it again on arrival would clear the way back of a pop-up opened
    // while the pager travelled.
    if (cat != lastSelectedCat)
        SelectCat(cat);
}

} // namespace Tessaron::UI
