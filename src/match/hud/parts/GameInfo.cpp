#include "match/hud/parts/GameInfo.h"

#include "foundation/effects/ParticleManager.h"

namespace Tessaron::UI::Hud {

void GameInfo::Set(int coins, int cups, bool first) {
    mRewardCurrencyTxt->SetText(coins);
    mRewardCupTxt->SetText(QString("+%1").arg(cups));
    if (std::exchange(coinCount, coins) == coins || first)
        return;
    ParticleManager::Instance()->CoinIncreaseHud();
    mCoinAnimator->Play("Show");
}

} // namespace Tessaron::UI::Hud
