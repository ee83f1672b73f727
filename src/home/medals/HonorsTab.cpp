/*
 * Shows how many tiers of each medal the player has earned. Selecting the tab switches off the
 * achievement notice, fills the five rows from the pop-up's medalInfo and reports a visit. A
 * single number per kind, the count of earned tiers, decides the picture and the state of each
 * item in its row.
 */
#include "home/medals/HonorsTab.h"

#include "foundation/animation/Tween.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/ui/UIManager.h"
#include "home/card/AchievementsPopUp.h"
#include "home/card/LenientJson.h"
#include "home/medals/MedalProgress.h"
#include "home/menu/MainMenuPage.h"

namespace Tessaron::UI {

namespace {
constexpr double ScrollSeconds = 0.5;
}

void HonorsTab::Select() {
    BaseTab::Select();
    MainMenuPage::Instance()->AchievmentNotif(false);
    PlayClick();
    ShowMedals();
}

void HonorsTab::ShowMedals() {
    UIManager::Instance()->HideBusyOverlay();
    ShowRow(*mWinItems, HonorsType::TotalWin);
    ShowRow(*mCupItems, HonorsType::TotalCups);
    ShowRow(*mRankingItems, HonorsType::TotalRanking);
    ShowRow(*mWinInARowItems, HonorsType::ContinuousWin);
    ShowRow(*mRareWordItems, HonorsType::RareWord);
    Tween::FloatLerp(1, 0, ScrollSeconds, true,
                     [this](double place) { scroller->SetVerticalNormalizedPosition(place); });
    ReportVisit();
}

void HonorsTab::ShowRow(const MedalRow& row, HonorsType kind) {
    const int count = LenientJson::Count(AchievementsPopUp::Instance()->medalInfo[KeyOf(kind)]);
    for (int tier = 0; tier < row.tiers.size(); ++tier) {
        // With a count of 2, tiers 0 and 1 are earned, tier 2 is neither earned nor locked and so
        // is in progress, and tiers from 3 on are locked.
        const bool earned = tier < count;
        row.tiers[tier]->Set(GetSpr(kind, tier, earned), kind, tier, earned, tier > count);
    }
}

QString HonorsTab::GetSpr(HonorsType kind, int tier, bool earned) {
    using enum UISettings::MedalState;
    return UIManager::Instance()->UiSetting->GetAchievmentSpr(kind, tier, earned ? Active : Deactive);
}

} // namespace Tessaron::UI
