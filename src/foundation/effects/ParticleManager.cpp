/*
 * Starts and stops the scene's particle effects on request. Effects with a switch go through two
 * helpers, one that only plays or stops and one that also activates the object, while effects tied
 * to a place are moved before they play.
 */
#include "foundation/effects/ParticleManager.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/core/ActionScheduler.h"
#include "platform/core/Random.h"
#include "platform/scene/Input.h"

namespace Tessaron {

namespace {

constexpr double SecondCelebrationDelay = 2;

void SetPlaying(ParticleSystem& effect, bool playing) {
    if (playing)
        effect.Play();
    else
        effect.Stop();
}

void SetShown(ParticleSystem& effect, bool shown) {
    // Activation comes first, so that the effect is already active when Play is called.
    effect.SetActive(shown);
    SetPlaying(effect, shown);
}

} // namespace

void ParticleManager::WinGame() {
    PlayWinEffect();
    // Guard ties the action to this component, which may die before the scene does. The second
    // pick is independent of the first, so the same effect can come up twice.
    ActionScheduler::Instance()->CallAction(Guard([this] { PlayWinEffect(); }), SecondCelebrationDelay);
}

void ParticleManager::PlayWinEffect() const {
    Random::Pick(mWinParticleEffect)->Play();
}

void ParticleManager::PlayWinEffect(int id) const {
    // The id is an index into the in-game list, which is separate from the one that the random
    // pick uses.
    At(mWinInGameParticleEffect, id)->Play();
}

void ParticleManager::LoseGame() const {
    Random::Pick(mLoseEffect)->Play();
}

void ParticleManager::RedMatchMakingEffect(bool active) const {
    SetPlaying(*redMatchMaking, active);
}

void ParticleManager::BlueMatchMakingEffect(bool active) const {
    SetPlaying(*blueMatchMaking, active);
}

void ParticleManager::ResultPageLevelUp(bool active) const {
    SetShown(*mLevelUp, active);
}

void ParticleManager::LevelUpStar(bool active) const {
    SetShown(*mLevelUpStars, active);
}

void ParticleManager::ReceivedReward(QVector2D position) const {
    // The conversion sets z to 0, so the effect lies in the plane of its parent.
    mLeagueReward->SetLocalPosition(position.toVector3D());
    mLeagueReward->Play();
    PlaySFX(SFX::CollectCoins);
}

void ParticleManager::SpentCoin() const {
    spentCoin->SetLocalPosition(Input::Get().PointerPosition());
    spentCoin->Play();
}

} // namespace Tessaron
