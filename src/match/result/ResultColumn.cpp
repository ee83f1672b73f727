/*
 * Shows a player's avatar, name and level, and animates the experience bar where there is one. Set
 * remembers the level before the match; SetMyNewResults compares it with the reloaded profile to
 * tell whether a level was gained.
 */
#include "match/result/ResultColumn.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/animation/Tween.h"
#include "foundation/effects/ParticleManager.h"
#include "match/result/FlyIn.h"
#include "server/config/GameConfigs.h"

namespace Tessaron::UI {

using Service::Profile::ProfileService;

void ResultColumn::Set(const QString& sprite, const QString& name, int level) {
    mAvatar->SetSprite(sprite);
    mNameTxt->SetText(name);
    mLevelTxt->SetText(level);
    if (!mSlider)
        return;
    lastLevel = ProfileService::Instance()->GetUserLevelZeroIndex();
    // Replaces the level passed in: the profile counts from 0, the text from 1.
    mLevelTxt->SetText(lastLevel + 1);
    mSlider->SetFillAmount(GameConfigs::Instance()->GetXpSlider());
}

void ResultColumn::SetMyNewResults(int xpCount) {
    if (xpCount != 0)
        _counting.Run(
            FillBar(ProfileService::Instance()->GetUserLevelZeroIndex(), GameConfigs::Instance()->GetXpSlider()));
}

Task<> ResultColumn::FillBar(int level, double fill) {
    co_await FlyIn(EffectManager::Instance()->mXpEffect, mSlider);
    // The bar runs full once however many levels were gained: from 3 to 5 it fills, empties, shows
    // 6 and goes on to the new fill.
    if (lastLevel < level) {
        co_await FillTo(1);
        mSlider->SetFillAmount(0);
        mLevelTxt->SetText(level + 1);
        mAnim->Play("Show");
        ParticleManager::Instance()->ResultPageLevelUp(true);
    }
    co_await FillTo(fill);
}

Task<> ResultColumn::FillTo(double fill) const {
    // Captured by value, since FillTo returns the task without waiting and its locals are gone
    // when the steps run.
    const auto step = [bar = mSlider, from = mSlider->FillAmount(), fill](double progress) {
        bar->SetFillAmount(std::lerp(from, fill, progress));
    };
    return Tween::LerpRoutine(CountUpSeconds, true, step, {});
}

} // namespace Tessaron::UI
