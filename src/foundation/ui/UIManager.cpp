/*
 * Drives the main scene's hub: the work of each frame, the checks for covering pages and the queue
 * of waiting pop-ups. OnCreated loads the match counter and connects the hub, after which Update
 * tries the queue and then builds at most one page ahead. A queued pop-up runs only when the check
 * interval has passed and no blocking page shows. Menu requests are handed on to HubLinks.
 */
#include "foundation/ui/UIManager.h"

#include "foundation/ui/BackManager.h"
#include "foundation/ui/HubLinks.h"
#include "foundation/ui/SupportDesk.h"
#include "platform/Preferences.h"
#include "platform/scene/Scenes.h"

namespace Tessaron::UI {

namespace {

constexpr double CheckRate = 1;
// The first queued type in this order wins: with RateUs and Medals both waiting, Medals runs. The
// map alone would sort by enum value and put RateUs first.
constexpr std::array PopUpPriority{PopUpType::LevelUp,  PopUpType::Medals,     PopUpType::RateUs,
                                   PopUpType::Register, PopUpType::Achievment, PopUpType::EndSeason};

bool AnyShowing(const auto&... pages) {
    return (pages.IsShowing() || ...);
}

} // namespace

void UIManager::OnCreated() {
    gameFinishCounter = Platform::Preferences::Get().GetInt(GameFinishCounterKey);
    // The back key is heard from the first frame on, not only once some page has used the stack.
    BackManager::Instance();
    HubLinks::Get().Connect(*this);
    _buildAhead = {&HudPage.base};
    mainMenuPage.base->OnShowAnimationEnd.Add(this, [this] { _menuCameIn = true; });
}

void UIManager::Update() {
    CheckForShowPopUp();
    BuildAhead();
}

void UIManager::BuildAhead() {
    if (!_menuCameIn || _buildAhead.empty())
        return;
    // Taking from the back makes the last page of the list the first one built, and a single page
    // per call spreads the cost over several frames.
    _buildAhead.back()->BuildAhead();
    _buildAhead.pop_back();
}

void UIManager::ForceHide() {
    for (PageManager* page : _allPages)
        page->Hide();
}

void UIManager::InitMainPage() {
    HubLinks::Get().InitMainMenu();
}

void UIManager::UpdateMainMenu() {
    HubLinks::Get().UpdateMainMenu();
}

void UIManager::ShowSettingPage() {
    HubLinks::Get().ShowMenuWithoutChangingTab();
}

void UIManager::ShowNoConnection() {
    // A hide still in progress is completed first, so that it cannot take the page away again
    // after Show.
    NetworkConnectionPopUp.base->FinishHiding();
    NetworkConnectionPopUp.base->Show();
}

void UIManager::RetryAfterNetworkError() {
    // There is no return after loading, so the dialog and the busy overlay are hidden in either
    // case.
    if (SplashPage.IsShowing())
        Scenes::Get().Load(0);
    popUp->Hide();
    HideBusyOverlay();
}

void UIManager::ContactSupport() {
    SupportDesk::Get().SendLog();
}

bool UIManager::mPreventShowPopUp() const {
    return AnyShowing(ResultPopUp, HistoryPopUp, mInfoPopUp, CodePopUp, RenamePopUp, AvatarsPopUp, PhoneNumberPopUp,
                      AchievmentsPopUp, SplashPage, FreeCoinPopUp, matchMakingPopUp, mSettingPopUp,
                      FriendlyMatchMakingPopUp, DailyRewardPopUp, GameHistoryPopUp, *popUp, LeaguePage, GameRulesPopUp,
                      HudPage);
}

bool UIManager::PreventShowNewsPopUp() const {
    return AnyShowing(GameHistoryPopUp, AchievmentsPopUp, matchMakingPopUp, RenamePopUp, CodePopUp, PhoneNumberPopUp,
                      LeaguePage, FreeCoinPopUp, WebViewPopUp);
}

bool UIManager::BlockingTiles() const {
    return AnyShowing(ResultPopUp, HistoryPopUp) || HubLinks::Get().IsBoardCovered();
}

void UIManager::CheckForShowPopUp() {
    // With a last check at 10, a time of exactly 11 still waits and 11.1 passes. A blocked attempt
    // leaves the timer alone, so a pop-up can open in the first frame after the blocking page has
    // gone.
    if (IsEmptyList() || Time::Now() <= mLastCheck + CheckRate || mPreventShowPopUp() ||
        HubLinks::Get().IsHomeGettingStoreItems())
        return;
    // Runs on leaving, after ShowPopUps has set the flag, and also when a queued action throws.
    const auto restartTimer = qScopeGuard([this] { ResetTimer(); });
    if (!isShowingPopUp)
        ShowPopUps();
}

void UIManager::ShowPopUps() {
    isShowingPopUp = true;
    // The list is emptied on leaving because clearing it before the call would destroy the action
    // that is about to run.
    const auto emptyQueue = qScopeGuard([this] { mPupUpsList.clear(); });
    for (const PopUpType type : PopUpPriority) {
        if (const auto queued = mPupUpsList.find(type); queued != mPupUpsList.end()) {
            queued->second();
            return;
        }
    }
}

void UIManager::ResetTimer() {
    mLastCheck = Time::Now();
    isShowingPopUp = false;
}

} // namespace Tessaron::UI
