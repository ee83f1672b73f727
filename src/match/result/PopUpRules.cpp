/*
 * Tests after a match whether the register and rate-us prompts are due, and shows them when the
 * hub runs the queued action. Init has to come first, since Configure reads the four thresholds
 * and restores the saved state. Calculate then refreshes the win and loss totals, applies the
 * first-time and repeat rules, and queues ShowPopUp. That opens the shared dialog and calls
 * MarkShown, which stores the key and time that the next test relies on.
 */
#include "match/result/PopUpRules.h"

#include "accounts/profile/Profile.h"
#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/core/ActionScheduler.h"
#include "foundation/text/Localize.h"
#include "foundation/ui/SupportDesk.h"
#include "foundation/ui/UIManager.h"
#include "home/menu/MainMenuPage.h"
#include "home/settings/RateUsPopUp.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "platform/core/Checked.h"
#include "server/config/GameConfigs.h"

namespace Tessaron::UI {

using Platform::Preferences;
using Server::Analytics;

namespace {

constexpr auto TimeFormat = "MM/dd/yyyy HH:mm:ss";
constexpr qint64 SecondsPerHour = 3600;
constexpr int PromptSize = 45;
constexpr int FollowUpSize = 50;
constexpr double RateUsDelay = 0.5;

QDateTime Now() {
    return Platform::Clock::Get().Now();
}

/// A time long past when the text is unreadable.
QDateTime ReadTime(const QString& text) {
    // With the zone in the text, no hour is lost to the device's daylight saving.
    const QDateTime time = QDateTime::fromString(text + " UTC", QString(TimeFormat) + " t");
    // Counted from the epoch, the repeat window has normally closed long ago, so an unreadable
    // time does not bring the prompt back.
    return time.isValid() ? time : QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
}

PopUpController* Dialog() {
    return UIManager::Instance()->popUp;
}

void ReportAnswer(const QString& event, const QString& type) {
    AnalyticsManager::Instance()->SendEvent(event, {{Analytics::Type, type}});
}

void ShowRateUsPopUp() {
    Dialog()->Hide();
    ReportAnswer(Analytics::RateUsFeedbackQuestionAnswered, "positive");
    // The shared dialog has just been hidden; the rating pop-up follows half a second later.
    ActionScheduler::Instance()->CallAction([] { UIManager::Instance()->RateUsPopUp->Show(); }, RateUsDelay, false);
}

void AnswerSupportOffer(bool accepted) {
    Dialog()->Hide();
    ReportAnswer(Analytics::RateUsRateRequestResponded, TextOf(accepted));
    if (accepted)
        SupportDesk::Get().OpenChat();
}

void FirstCancelAction() {
    // Elsewhere a "no" just closes the dialog, with neither the event nor the offer of support.
    if (!GameConfigs::IsIran()) {
        Dialog()->Hide();
        return;
    }
    ReportAnswer(Analytics::RateUsFeedbackQuestionAnswered, "negative");
    Dialog()->Show(
        Localize("MESSAGE_RESULT_TELL_US"), [] { AnswerSupportOffer(true); }, [] { AnswerSupportOffer(false); },
        Localize("TITLE_RESULT_TELL_US"), Localize("TITLE_RESULT_CLOSE"), FollowUpSize);
}

} // namespace

void PopUpRules::Calculate(bool /*won*/) {
    // The rules below compare these copies, so an override must call this before it tests them.
    totalWins = Profile::Instance()->GetTotalWins();
    totalLose = Profile::Instance()->GetTotalLoses();
}

void PopUpRules::Save() {
    lastShowPopTime = Now();
    // Stored to the second and without a zone; ReadTime takes the text as UTC.
    Preferences::Get().SetString(_timeKey, lastShowPopTime.toString(TimeFormat));
}

void PopUpRules::Load() {
    lastShowPopTime = ReadTime(Preferences::Get().GetString(_timeKey, Now().toString(TimeFormat)));
}

void PopUpRules::Configure(Thresholds read) {
    // Cleared first, so that a failed read at a later login turns the prompt off instead of
    // leaving it on a mix of old and new thresholds.
    _configured = false;
    try {
        const std::vector<int> numbers = (GameConfigs::Instance()->*read)();
        winCount = At(numbers, 0);
        playCount = At(numbers, 1);
        waitTimeHour = At(numbers, 2);
        waitTimeDay = At(numbers, 3);
        _configured = true;
    } catch (const Error& error) {
        Log::Warning("A post-match prompt is not configured: {Reason}", error);
    }
    // Runs even when the thresholds failed. The call is virtual, so for the rate-us rules it also
    // refreshes voted.
    Load();
}

bool PopUpRules::WasShown() const {
    return Preferences::Get().HasKey(_showedKey);
}

bool PopUpRules::FirstTimeShowPopUpRules() const {
    // Wins must match exactly, while matches played only have to reach their limit. With 3 wins
    // and 10 matches as thresholds, 3 wins and 2 losses are due, 4 wins and 2 losses are not, and
    // 4 wins and 6 losses are due again.
    return _configured && !WasShown() && (totalWins == winCount || totalWins + totalLose >= playCount);
}

bool PopUpRules::SecondTimeShowPopUpRules(bool won) const {
    const QDateTime now = Now();
    // Both limits count from the last showing. With 3 days and 96 hours, a prompt shown on Monday
    // noon may return after a win from Thursday noon to Friday noon. The hours must exceed 24
    // times the days for the window to have any length.
    return _configured && won && WasShown() && lastShowPopTime.addDays(waitTimeDay) <= now &&
           now <= lastShowPopTime.addSecs(waitTimeHour * SecondsPerHour);
}

void PopUpRules::MarkShown() {
    // WasShown asks only whether the key exists, so the value does not matter.
    Preferences::Get().SetString(_showedKey, _showedKey);
    Save();
    Load();
}

void RegisterPopUpRules::Init() {
    Configure(&GameConfigs::GetRegisterConfigs);
}

void RegisterPopUpRules::Calculate(bool won) {
    PopUpRules::Calculate(won);
    const bool registered = !Service::Profile::ProfileService::Instance()->GetPhoneNumber().isEmpty();
    // The first showing may follow a loss too; only the repeat needs a win. The queued action
    // holds this object, which must still exist when the hub runs it.
    if (!registered && (FirstTimeShowPopUpRules() || SecondTimeShowPopUpRules(won)))
        UIManager::Instance()->AddPupUp(PopUpType::Register, [this] { ShowPopUp(); });
}

void RegisterPopUpRules::ShowPopUp() {
    const auto accept = [] {
        UIManager::Instance()->mainMenuPage->SelectRegisterForce();
        Dialog()->Hide();
    };
    Dialog()->Show(
        Localize("MESSAGE_RESULT_REGISTER"), accept, [] { Dialog()->Hide(); }, Localize("TITLE_RESULT_REGISTER"),
        Localize("TITLE_RESULT_LATER"), PromptSize);
    // Counts as shown once the dialog is opened, whatever the answer.
    MarkShown();
}

void RateUsPopUpRules::Init() {
    Configure(&GameConfigs::GetRateUsConfigs);
}

void RateUsPopUpRules::Calculate(bool won) {
    PopUpRules::Calculate(won);
    // Unlike registering, the first showing needs a win as well, so a player who reaches the match
    // limit by losing is asked after the next win.
    if (!voted && ((won && FirstTimeShowPopUpRules()) || SecondTimeShowPopUpRules(won)))
        UIManager::Instance()->AddPupUp(PopUpType::RateUs, [this] { ShowPopUp(); });
}

void RateUsPopUpRules::Load() {
    PopUpRules::Load();
    voted = Preferences::Get().HasKey(Voted);
}

void RateUsPopUpRules::VotedDone() {
    // The field voted takes this up at the next Load.
    Preferences::Get().SetString(Voted, Voted);
}

void RateUsPopUpRules::ShowPopUp() {
    AnalyticsManager::Instance()->SendEvent(Analytics::RateUsFeedbackQuestionShown);
    Dialog()->Show(Localize("MESSAGE_RESULT_LIKE_GAME"), ShowRateUsPopUp, FirstCancelAction,
                   Localize("TITLE_RESULT_LIKE_YES"), Localize("TITLE_RESULT_LIKE_NO"), PromptSize);
    MarkShown();
}

} // namespace Tessaron::UI
