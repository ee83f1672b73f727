/*
 * Fetches the run's data once more than mRate seconds have passed since Reset, provided the run
 * has an id, the socket is connected and it is not the player's turn.
 */
#include "match/RefreshBoardClass.h"

#include "match/GameManager.h"
#include "match/states/PlayerTurn.h"
#include "platform/core/FrameLoop.h"

namespace Tessaron {

void RefreshBoardClass::Update() {
    const bool due = Time::Now() > mLastRefreshTime + mRate;
    if (due && _gameManager->CurrentGameRunDto.id != 0 && !_gameManager->socketIsLostConnection &&
        !_gameManager->IsIn<Manager::PlayerTurn>())
        _gameManager->FetchDataControl();
}

void RefreshBoardClass::Reset() {
    mLastRefreshTime = Time::Now();
}

} // namespace Tessaron
