/*
 * Shows the stakes and celebrates when the coins change. The exchange stands left of the || so
 * that even the first, silent call records its coins for the next comparison.
 */
#include "match/hud/parts/GameInfo.h"

#include "foundation/effects/ParticleManager.h"
#include "foundation/text/StringHelper.h"

namespace Tessaron::UI::Hud {

using Helpers::StringHelper::MoneyFormat;

void GameInfo::Set(int coins, int cups, bool first) {
    mRewardCurrencyTxt->SetText(MoneyFormat(coins));
    mRewardCupTxt->SetText("+" + MoneyFormat(cups));
    if (std::exchange(coinCount, coins) == coins || first)
        return;
    ParticleManager::Instance()->CoinIncreaseHud();
    mCoinAnimator->Play("Show");
}

} // namespace Tessaron::UI::Hud
