#pragma once

#include "match/states/GameState.h"

#include <memory>

namespace Tessaron::GameEventListner {

/// Makes the states of the scene's match controller. The two turn states serve a whole match.
class StateFactory {
public:
    using State = std::shared_ptr<Manager::GameState>;

    static StateFactory* Instance();

    static State GetWaitForReadyState();
    State GetPlayerTurnState();
    State GetRivalTurnState();
    static State GetGameFinishedState();
    /// `ownLineFailed`: the player's own line never let the match begin, rather than the rival.
    static State GetCanceledMatchState(bool ownLineFailed = false);
    /// Forgets the turn states.
    void Reset();

private:
    State _playerTurn;
    State _rivalTurn;
};

} // namespace Tessaron::GameEventListner
