/*
 * Drives the feed from the frame loop. Update polls at intervals of a little over 3 seconds, and
 * GetNews calls ShowNews when it is done. ShowNews opens the first held announcement and sets
 * isShowingNews, which blocks both polling and further announcements until FinishShowing clears
 * it.
 */
#include "home/news/NewsController.h"

#include "foundation/core/ActionScheduler.h"
#include "foundation/ui/UIManager.h"
#include "home/news/NewsPopUp.h"

namespace Tessaron::Controller {

using UI::UIManager;

namespace {
constexpr double RefreshTime = 3;
constexpr double PauseAfterPopUp = 2;
} // namespace

NewsController::NewsController() {
    ResetTime();
    FrameLoop::OnUpdate().Add(this, [this] { Update(); });
    Lifetime::Scene().BeforeEnd([this] { News.EndScope(); });
}

void NewsController::Update() {
    if (Time::Now() <= mLastRefreshTime + RefreshTime)
        return;
    // Restarted even if CanPoll then refuses, so a refused poll also waits a full interval.
    ResetTime();
    if (CanPoll())
        News.GetNews(UIManager::Instance()->InMatch(), [this] { ShowNews(); });
}

bool NewsController::CanPoll() const {
    const UIManager* hub = UIManager::Instance();
    if (!hub || isShowingNews || !(hub->mainMenuPage.IsShowing() || hub->ResultPopUp.IsShowing()))
        return false;
    return !hub->AchievmentRecievedAnimate.IsShowing() && !hub->LevelUpPopUp.IsShowing() && !hub->popUp->IsShowing() &&
           !hub->RateUsPopUp.IsShowing();
}

void NewsController::ResetTime() {
    mLastRefreshTime = Time::Now();
}

void NewsController::FinishShowing() {
    ResetTime();
    // Cleared before ShowNews is scheduled, since ShowNews returns at once while it is set.
    isShowingNews = false;
    ActionScheduler::Instance()->CallAction([this] { ShowNews(); }, PauseAfterPopUp, false);
}

void NewsController::ShowNews() {
    if (News.NewsDataHolder.empty() || isShowingNews || !::News::IsScreenFree())
        return;
    const NewsItem first = News.NewsDataHolder.front();
    // The copy above outlives this. The other announcements were not acknowledged, so they come
    // again with a later poll.
    News.Clear();
    ShowPopUpByType(first);
}

void NewsController::ShowPopUpByType(const NewsItem& item) {
    if (item.type != NewsEventType::Announcement)
        return;
    isShowingNews = true;
    UI::NewsPopUp* popUp = UIManager::Instance()->NewsPopUp.get();
    popUp->FinishHiding();
    popUp->Show();
    popUp->Set(item);
}

} // namespace Tessaron::Controller
