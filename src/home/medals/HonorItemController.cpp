/*
 * Draws one tier of a medal and answers a tap on it with the detail pop-up. Set stores the kind,
 * the tier and its two flags, and the tap reads them back later, so Set has to come first for the
 * pop-up to match the picture. Targets come from the signed-in player's profile, or failing that
 * from the shown player's reply.
 */
#include "home/medals/HonorItemController.h"

#include "accounts/UserDataKeys.h"
#include "foundation/text/StringHelper.h"
#include "foundation/ui/UIManager.h"
#include "home/card/AchievementsPopUp.h"
#include "home/card/LenientJson.h"
#include "home/medals/AchievmentsProgressPopUp.h"
#include "home/medals/MedalProgress.h"
#include "platform/core/Checked.h"

namespace Tessaron::UI {

using Helpers::StringHelper::FractionFormat;

namespace {

/// The target as the shown player's reply has it, or 0.
int TargetOnCard(HonorsType kind, int tier) {
    // The tier is an index into the kind's list: with three steps, tiers 0 to 2 have a target and
    // tier 3 gives 0.
    const Json steps = AchievementsPopUp::Instance()->Medals()[Server::UserDataKeys::mileStones][KeyOf(kind)];
    return steps.IsArray() && tier < steps.Size() ? LenientJson::Count(At(steps.Items(), tier)) : 0;
}

} // namespace

void HonorItemController::OnCreated() {
    mBtn->onClick.Add(this, [this] { ShowDetail(); });
}

void HonorItemController::Set(const QString& picture, HonorsType kind, int tier, bool earned, bool locked) {
    icon->SetSprite(picture);
    mType = kind;
    mId = tier;
    _earned = earned;
    lastItemLocked = locked;

    // MedalProgress reads the signed-in player's profile, so on another player's card the bar
    // would show the wrong person's numbers.
    const bool showsProgress = AchievementsPopUp::Instance()->IsMe() && IsInProgress();
    const auto progress = showsProgress ? MedalProgress::Of(kind, tier) : std::nullopt;
    // Switched off as well as on, because the same item is set again whenever the tab is selected.
    progressRoot->SetActive(progress.has_value());
    if (!progress)
        return;
    // With 30 of 40 the image is filled to 0.75.
    valueImg->SetFillAmount(progress->Share());
    valueTxt->SetText(FractionFormat(progress->current, progress->target));
    // Replaces the picture set at the top, so it has to stay after it.
    icon->SetSprite(UIManager::Instance()->UiSetting->GetAchievmentSpr(kind, tier, UISettings::MedalState::Progress));
}

void HonorItemController::ShowDetail() const {
    auto* hub = UIManager::Instance();
    // The profile knows no targets until the player has opened their own card.
    if (const auto progress = MedalProgress::Of(mType, mId))
        hub->AchievmentsProgressPopUp->Show(IsInProgress(), progress->target, progress->current, mType, mId, _earned);
    else if (const int target = TargetOnCard(mType, mId); target > 0)
        hub->AchievmentsProgressPopUp->Show(false, target, 0, mType, mId, _earned);
    else
        hub->NotApplicable();
}

} // namespace Tessaron::UI
