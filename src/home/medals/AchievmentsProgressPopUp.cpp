/*
 * Shows one medal's picture, what it takes to earn it and how far the player has come. The Show
 * with arguments opens the page through the plain one, registers the back key, and then fills the
 * widgets. There inProgress picks the panel and isEarned the description, independently of each
 * other.
 */
#include "home/medals/AchievmentsProgressPopUp.h"

#include "foundation/text/Localize.h"
#include "foundation/text/StringHelper.h"
#include "foundation/ui/BackManager.h"
#include "foundation/ui/UIManager.h"
#include "home/medals/MedalProgress.h"

namespace Tessaron::UI {

using Helpers::StringHelper::MoneyFormat;

namespace {

// In the order of HonorsType.
constexpr std::array EarnedKeys{"MESSAGE_UI_GAME_WINS", "MESSAGE_UI_TOTAL_TROPHIES_EARNED", "MESSAGE_UI_TOP_ACHIEVER",
                                "MESSAGE_UI_WINNING_STREAK", "MESSAGE_UI_IMPRESSIVE_COUNT"};
// The kind's value is the index here as well, so a change to the enum must be followed in both
// arrays.
constexpr std::array GoalKeys{"MESSGE_UI_GAME_VICTORY_GOAL", "MESSAGE_UI_TROPHY_COLLECTION_GOAL",
                              "MESSAGE_UI_TOP_RANKING_GOAL", "MESSAGE_UI_CONSECUTIVE_WIN_GOAL",
                              "MESSAGE_UI_WORD_BUILDING_GOAL"};

} // namespace

void AchievmentsProgressPopUp::Show(bool inProgress, int target, int current, HonorsType kind, int tier,
                                    bool isEarned) {
    FinishHiding();
    Show();
    BackManager::Instance()->AddBack([this] { Hide(); });
    SetEarned(isEarned);
    mProgressPnl->SetActive(inProgress);
    mUnavailablePnl->SetActive(!inProgress);
    mICon->SetSprite(UIManager::Instance()->UiSetting->GetAchievmentSpr(kind, tier));
    mDescriptionTxt->SetText(isEarned
                                 ? GetEarnedDescription(kind, {Localize("TITLE_COMMON_BRAVO"), MoneyFormat(target)})
                                 : Localize("MESSAGE_UI_MEDAL_PROGRESSION_REQUIREMENT"));
    mProgressDescriptionTxt->SetText(
        GetDescription(kind, {Localize("MESSAGE_UI_MEDAL_REQUIREMENTS"), MoneyFormat(target)}));
    // When the medal is not in progress, the count and the slider keep their last values.
    if (inProgress) {
        // This is the count reached so far; the target appears in the description texts.
        mTargerTxt->SetText(current);
        mSlider->SetFillAmount(MedalProgress{target, current}.Share());
    }
}

QString AchievmentsProgressPopUp::GetEarnedDescription(HonorsType kind, const QStringList& arguments) {
    const auto index = static_cast<std::size_t>(kind);
    // A kind past the end gives an empty text; a negative value turns huge in the cast and ends up
    // here too.
    return index < EarnedKeys.size() ? LocalizePositional(EarnedKeys[index], arguments) : QString();
}

QString AchievmentsProgressPopUp::GetDescription(HonorsType kind, const QStringList& arguments) {
    const auto index = static_cast<std::size_t>(kind);
    // An unknown kind falls back to the first goal: value 7 against five keys uses entry 0.
    return LocalizePositional(GoalKeys[index < GoalKeys.size() ? index : 0], arguments);
}

} // namespace Tessaron::UI
