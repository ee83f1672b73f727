/*
 * Forwards effect calls to the shared ParticleManager. The wrapper has no state of its own, so one
 * constant object serves all callers.
 */
#pragma once

#include "foundation/effects/ParticleManager.h"

namespace Tessaron::Tutorial {

/// The tutorial's names for the scene's particle effects.
class TutorialParticleManager {
public:
    static const TutorialParticleManager* Instance() {
        static const TutorialParticleManager names;
        return &names;
    }

    void Win() const { Effects()->WinGame(); }
    void RedExplosion() const { Effects()->RedExplosion(); }
    void BlueExplosion() const { Effects()->BlueExplosion(); }
    void MatchFounded() const { Effects()->MatchFounded(); }
    void HintEffect() const { Effects()->HintEffect(); }
    void CoinIncreaseHud() const { Effects()->CoinIncreaseHud(); }
    void RedMatchMakingEffect(bool active) const { Effects()->RedMatchMakingEffect(active); }
    void BlueMatchMakingEffect(bool active) const { Effects()->BlueMatchMakingEffect(active); }

private:
    // Looked up again for each effect, so the static wrapper never holds a pointer from an earlier
    // scene. There is no null check: the manager must exist before an effect is played.
    static ParticleManager* Effects() { return ParticleManager::Instance(); }
};

} // namespace Tessaron::Tutorial
