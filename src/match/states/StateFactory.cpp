/*
 * Builds match states on request, each bound to the current GameManager. The two turn states are
 * created on first use and handed out again until Reset, so what they hold carries over from turn
 * to turn. The waiting, finished and canceled states are new objects on every call.
 */
#include "match/states/StateFactory.h"

#include "match/GameManager.h"
#include "match/states/PlayerTurn.h"
#include "match/states/RivalTurn.h"
#include "match/states/WaitForReady.h"
#include "match/states/end/CanceledGame.h"
#include "match/states/end/FinishedGame.h"
#include "match/words/CoolWords.h"
#include "platform/core/Lifetime.h"

namespace Tessaron::GameEventListner {

StateFactory* StateFactory::Instance() {
    return &PerScene<StateFactory>();
}

StateFactory::State StateFactory::GetWaitForReadyState() {
    return std::make_shared<Manager::WaitForReady>(GameManager::Instance());
}

StateFactory::State StateFactory::GetPlayerTurnState() {
    if (!_playerTurn) {
        auto state = std::make_shared<Manager::PlayerTurn>(GameManager::Instance());
        // Added only on creation, so repeated turns do not stack up further listeners.
        state->MoveConfirmListeners.push_back(std::make_unique<MoveConfirm::CoolWords>());
        _playerTurn = std::move(state);
    }
    return _playerTurn;
}

StateFactory::State StateFactory::GetRivalTurnState() {
    if (!_rivalTurn)
        _rivalTurn = std::make_shared<Manager::RivalTurn>(GameManager::Instance());
    return _rivalTurn;
}

StateFactory::State StateFactory::GetGameFinishedState() {
    return std::make_shared<Manager::FinishedGame>(GameManager::Instance());
}

StateFactory::State StateFactory::GetCanceledMatchState(bool ownLineFailed) {
    return std::make_shared<Manager::CanceledGame>(GameManager::Instance(), ownLineFailed);
}

void StateFactory::Reset() {
    // Drops the factory's own references; a state still held elsewhere lives on.
    _playerTurn.reset();
    _rivalTurn.reset();
}

} // namespace Tessaron::GameEventListner
