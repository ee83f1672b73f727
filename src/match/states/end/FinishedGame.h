#pragma once

#include "match/states/end/AbstractFinishedGameState.h"

namespace Tessaron::Manager {

/// The end of a match that was played: won or lost, also by giving up or by time-outs.
class FinishedGame : public AbstractFinishedGameState {
public:
    using AbstractFinishedGameState::AbstractFinishedGameState;

    void Enter() override;

private:
    void WinEffects() override;
    void LoseEffects() override;
    void WinParticle() override;
    void LoseParticle() override;
    Task<> EndGameType(Rewards rewards) override;

    void EndNormalGame(Rewards rewards) const;
    Task<> EndFriendlyGame(Rewards rewards) const;
    bool LostByLeaving() const;
    /// False when the server does not tell.
    static Task<bool> IsPastFriendlyLimit();
};

} // namespace Tessaron::Manager
