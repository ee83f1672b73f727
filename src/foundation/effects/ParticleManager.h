#pragma once

#include "foundation/core/SceneSingleton.h"
#include "platform/widgets/ParticleSystem.h"

#include <QVector2D>

namespace Tessaron {

/// The named particle effects of the main scene.
class ParticleManager : public Component, public SceneSingleton<ParticleManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(ParticleSystem, mHudPageIncreaseCoinEffect)
    SCENE_REF(ParticleSystem, mMatchFoundedEffect)
    SCENE_REF(ParticleSystem, mHintEffect)
    SCENE_LIST(ParticleSystem, mWinParticleEffect)
    SCENE_LIST(ParticleSystem, mWinInGameParticleEffect)
    SCENE_LIST(ParticleSystem, mLoseEffect)
    SCENE_REF(ParticleSystem, mLeagueReward)
    SCENE_REF(ParticleSystem, mResetTimer)
    SCENE_REF(ParticleSystem, mLevelUp)
    SCENE_REF(ParticleSystem, mRedExplosion)
    SCENE_REF(ParticleSystem, mBlueExplosion)
    SCENE_REF(ParticleSystem, redMatchMaking)
    SCENE_REF(ParticleSystem, blueMatchMaking)
    SCENE_REF(ParticleSystem, spentCoin)
    SCENE_REF(ParticleSystem, mLevelUpStars)

    void CoinIncreaseHud() const { mHudPageIncreaseCoinEffect->Play(); }
    void MatchFounded() const { mMatchFoundedEffect->Play(); }
    void HintEffect() const { mHintEffect->Play(); }
    void ResetTimer() const { mResetTimer->Play(); }
    void RedExplosion() const { mRedExplosion->Play(); }
    void BlueExplosion() const { mBlueExplosion->Play(); }

    /// Two celebrations, a moment apart.
    void WinGame();
    /// One celebration, picked at random.
    void PlayWinEffect() const;
    void PlayWinEffect(int id) const;
    void LoseGame() const;

    void RedMatchMakingEffect(bool active) const;
    void BlueMatchMakingEffect(bool active) const;
    void ResultPageLevelUp(bool active) const;
    void LevelUpStar(bool active) const;

    /// A shower of coins, with its sound, at a position measured from the middle of the screen.
    void ReceivedReward(QVector2D position) const;
    /// A few coins leap from under the pointer.
    void SpentCoin() const;
};

} // namespace Tessaron
