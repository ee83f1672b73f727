/*
 * Switches a ranking's header and controls between chosen and not chosen, and runs the season's
 * countdown. Selecting goes through Highlight, which changes the header sprite, the container and
 * the selected state together; the season's board also starts its awards on the first selection.
 * The countdown begins with a request for the season info, whose callback starts a routine that
 * rewrites the text about once a second until the time is up.
 */
#include "social/rankings/LeaderboardBoards.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/log/LogFailure.h"
#include "foundation/text/Localize.h"
#include "foundation/text/TimeHelper.h"
#include "foundation/ui/UIManager.h"

namespace Tessaron::UI {

using Service::Profile::ProfileService;

namespace {

constexpr int MillisecondsPerSecond = 1000;
constexpr int OneMinute = 60;
constexpr int OneHour = 60 * OneMinute;
constexpr int OneDay = 24 * OneHour;

/// The largest unit that fits, and the next one.
QString TimeLeftText(int seconds) {
    using enum Helpers::TimeHelper::TimeFormat;
    const auto part = Helpers::TimeHelper::GetLargestUnitString;
    // With 93,784 seconds the first part gets the whole number and the second the 7,384 left after
    // one full day.
    if (seconds >= OneDay)
        return part(seconds, DayHour) + ' ' + part(seconds % OneDay, HourMinute);
    if (seconds >= OneHour)
        return part(seconds, HourMinute) + ' ' + part(seconds % OneHour, MinuteSecond);
    if (seconds >= OneMinute)
        return part(seconds, MinuteSecond) + ' ' + part(seconds, Second);
    return part(seconds, Second);
}

} // namespace

void LeaderboardBoard::Highlight(bool chosen) {
    const UISettings* theme = UIManager::Instance()->UiSetting;
    btn->image->SetSprite(chosen ? theme->SelectHeaderBG : theme->UnselectHeaderBG);
    container->SetActive(chosen);
    SetSelected(chosen);
}

void LeaderboardBoard::MarkTable(LeaderboardTableType table) const {
    const UISettings* theme = UIManager::Instance()->UiSetting;
    const bool nearMe = table == LeaderboardTableType::NearMe;
    (nearMe ? mNearMeBtn : mTotalBtn)->image->SetSprite(theme->LeaderboardSelect);
    (nearMe ? mTotalBtn : mNearMeBtn)->image->SetSprite(theme->LeaderboardUnSelect);
}

void SeasonLeaderboard::Select() {
    LeaderboardBoard::Select();
    // The exchange sets the flag and returns its old value, so the awards are started on the first
    // selection only.
    if (!std::exchange(_awardInitialized, true))
        Run(UI::PopUps::Achievement::Items::AwardView::ShowLeagueAwards(awards));
}

void SeasonLeaderboard::RefreshCountdown() {
    Run(LogFailure(ProfileService::Instance()->GetSeasonInfo([this] { UpdateRemainTimeToEndSeason(); })));
}

void SeasonLeaderboard::UpdateRemainTimeToEndSeason() {
    const auto& season = ProfileService::Instance()->SeasonInfo;
    if (!season)
        return;
    // The old countdown ends before the new one starts; otherwise both would write to the same
    // text.
    _countdown.Stop();
    // The service gives milliseconds: 90,500 becomes 90 whole seconds.
    _countdown = Run(CalculateTime(season->endSeasonRemainingTime / MillisecondsPerSecond));
}

Task<> SeasonLeaderboard::CalculateTime(int remainTime) {
    // Every wait runs a little over its second, so counting the waits would fall behind.
    const double end = Time::Now() + remainTime;
    // The rest is measured anew against the fixed end: with 10 seconds to go and a wait that took
    // 1.2, 8.8 are left and 9 is shown. A start at zero or below skips the loop and goes straight
    // to the finished text.
    for (; remainTime > 0; remainTime = qRound(end - Time::Now())) {
        mRemainTimeTxt->SetText(TimeLeftText(remainTime));
        co_await Delay(1);
    }
    mRemainTimeTxt->SetText(Localize("TITLE_UI_FINISHED"));
}

} // namespace Tessaron::UI
