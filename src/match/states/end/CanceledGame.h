#pragma once

#include "match/states/end/AbstractFinishedGameState.h"

namespace Tessaron::Manager {

/// The end of a match that never began: no effects and no rewards.
class CanceledGame : public AbstractFinishedGameState {
public:
    CanceledGame(GameManager* controller, bool ownLineFailed)
        : AbstractFinishedGameState(controller), _ownLineFailed(ownLineFailed) {}

    void Enter() override;

private:
    Task<> EndGameType(Rewards rewards) override;

    bool _ownLineFailed;
};

} // namespace Tessaron::Manager
