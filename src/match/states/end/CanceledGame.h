#pragma once

#include "match/states/end/AbstractFinishedGameState.h"

namespace Tessaron::Manager {

/// The end of a match that never began: no effects and no rewards.
class CanceledGame : public AbstractFinishedGameState {
public:
    using AbstractFinishedGameState::AbstractFinishedGameState;

    void Enter() override;

private:
    Task<> EndGameType(Rewards rewards) override;
};

} // namespace Tessaron::Manager
