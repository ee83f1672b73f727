/*
 * Connects the buttons of the home tab and its header to the pages they open. The league and gift
 * pages replace the menu through ReplaceMenuWith(), while settings, match information, history and
 * the player card are shown without hiding it. History and match information need server data
 * first, so they are coroutines that hold a loading overlay while they wait.
 */
#include "home/tab/HomePage.h"

#include "accounts/profile/Profile.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/log/Log.h"
#include "foundation/ui/UIManager.h"
#include "home/card/AchievementsPopUp.h"
#include "home/menu/MainMenuPage.h"
#include "server/config/GameConfigs.h"
#include "server/legacy/ReplyTo.h"
#include "social/history/GameHistoryPopUp.h"

namespace Tessaron::UI {

using Server::Analytics;

namespace {

/// Takes the menu's place, even when the page has only just been closed: nothing else would be on the screen.
void ReplaceMenuWith(PageManager* page) {
    MainMenuPage::Instance()->Hide();
    // Must come before Show(), so that a closing still in progress is over when the page opens
    // again.
    page->FinishHiding();
    page->Show();
    PlayClick();
}

void ShowPlayerCard(TabType tab) {
    UIManager::Instance()->AchievmentsPopUp->ShowMe(tab);
    PlayClick();
}

} // namespace

void HomePage::OnCreated() {
    header->mSettingBtn->onClick.Add(this, [this] { ShowSettingPopUp(); });
    header->mInfoBtn->onClick.Add(this, [this] { Run(ShowInfoPopUp()); });
    header->mPlusBtn->onClick.Add(this, Plus);
    mstartBtn->onClick.Add(this, [this] { StartEffect(); });
    mleagueBtn->onClick.Add(this, ShowLeaguePage);
    mGiftBtn->onClick.Add(this, ShowGiftPopUp);
    mXpStepsBtn->onClick.Add(this, [this] { ShowXp(); });
    mGameHistroyBtn->onClick.Add(this, [this] { Run(ShowGameHistoryPopUp()); });
    mProfileBtn->onClick.Add(this, [] { ShowPlayerCard(TabType::Stat); });
    mAchievmentBtn->onClick.Add(this, [] { ShowPlayerCard(TabType::Achievements); });
}

void HomePage::ShowLeaguePage() {
    const UIManager* hub = UIManager::Instance();
    // Opening the road by its button also ends the tutorial that points to it, and the loading
    // pop-up is cleared before the page takes over.
    hub->inGameTutorial->FinishShowLeagueTutorial();
    hub->mLoadingPopUp->Hide();
    ReplaceMenuWith(hub->LeaguePage.base);
}

void HomePage::ShowGiftPopUp() {
    ReplaceMenuWith(UIManager::Instance()->FreeCoinPopUp.base);
}

void HomePage::ShowXp() const {
    // The same button opens and closes the panel; the text is refreshed either way.
    mXpAnimator->SetActive(!mXpAnimator->ActiveSelf());
    mXpStepsTxt->SetText(GameConfigs::Instance()->XpStep());
}

Task<> HomePage::ShowGameHistoryPopUp() {
    const auto busy = UIManager::Instance()->mLoadingPopUp->ShowWhileInScope();
    PlayClick();
    // The pop-up opens only with a reply; an empty result just drops the overlay.
    if (const auto reply = co_await Server::ReplyTo(&Server::ServerManager::CommandGetLastGamesHistory))
        UIManager::Instance()->GameHistoryPopUp->Show(*reply);
}

void HomePage::ShowSettingPopUp() const {
    // The button's animation and the pop-up start together; neither waits for the other.
    header->mSettingAnimator->Play("Show");
    UIManager::Instance()->mSettingPopUp.base->Show();
    PlayClick();
}

Task<> HomePage::ShowInfoPopUp() {
    UIManager* hub = UIManager::Instance();
    PlayClick();
    const auto busy = hub->mLoadingPopUp->ShowWhileInScope();
    try {
        // The pop-up is opened from the callback, because it reads match settings that this call
        // loads. An error is logged and shown as the common message.
        co_await Profile::Instance()->GetGameConfigs([hub] { hub->mInfoPopUp.base->Show(); });
    } catch (const Error& error) {
        Log::Warning("Cannot load the match settings: {Error}", error);
        hub->CommonError();
    }
}

void HomePage::Plus() {
    MainMenuPage::Instance()->ShowShop(true);
    PlayClick();
    // Names the coin chip as the source, so visits to the shop from here can be told apart.
    AnalyticsManager::Instance()->SendEvent(Analytics::VisitShop, {{Analytics::From, Analytics::MainMenuCoinIndic}});
}

} // namespace Tessaron::UI
