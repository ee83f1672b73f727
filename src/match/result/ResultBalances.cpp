/*
 * Counts the coin and cup texts up from remembered balances to those of the profile.
 * UpdateBalances has to run while the profile still holds the old values, and TweenUpdate after it
 * has the new ones. The two counts run side by side in one scope, so StopCounting ends both.
 */
#include "match/result/ResultBalances.h"

#include "accounts/profile/Profile.h"
#include "accounts/profile/ProfileService.h"
#include "foundation/animation/Tween.h"
#include "foundation/text/StringHelper.h"
#include "match/result/FlyIn.h"

namespace Tessaron::UI {

using Helpers::StringHelper::MoneyFormat;
using Service::Profile::ProfileService;

namespace {

Task<> CountUp(EffectClass* effect, const Node* icon, int from, int to, std::function<void(int)> show) {
    if (from < to) {
        co_await FlyIn(effect, icon);
        // Fractions are cut off: from 100 to 103, half way shows 101. The captures by reference
        // hold because this coroutine waits for the tween.
        const auto step = [&](double progress) { show(from + static_cast<int>((to - from) * progress)); };
        co_await Tween::LerpRoutine(CountUpSeconds, true, step, {});
    }
    // Also the whole path for a balance that is equal or has fallen, which is shown at once.
    show(to);
}

} // namespace

void ResultBalances::UpdateBalances() {
    mCoinCount = ProfileService::Instance()->GetCoins();
    mCupCount = ProfileService::Instance()->GetTotalCups();
    ShowCoins(mCoinCount);
    mCupTxt->SetText(MoneyFormat(mCupCount));
}

void ResultBalances::TweenUpdate() {
    const auto* profile = ProfileService::Instance();
    const auto* effects = EffectManager::Instance();
    _counting.Run(CountUp(effects->mCoinEffect, coinIcon, mCoinCount, profile->GetCoins(),
                          [this](int coins) { ShowCoins(coins); }));
    _counting.Run(CountUp(effects->mCupEffect, cupIcon, mCupCount, profile->GetTotalCups(),
                          [this](int cups) { mCupTxt->SetText(MoneyFormat(cups)); }));
}

void ResultBalances::ShowCoins(int coins) const {
    mCoinTxt->SetText(Profile::Instance()->GetCoinFormat(coins));
}

} // namespace Tessaron::UI
