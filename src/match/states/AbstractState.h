/*
 * Gives every action and event of GameState a harmless default: the handlers do nothing, tiles and
 * timer report themselves blocked, and no answer is awaited. A derived state therefore overrides
 * only what its phase allows, and reaches the match through the shared controller pointer.
 */
#pragma once

#include "match/states/GameState.h"
#include "platform/core/Scope.h"

namespace Tessaron {
class GameManager;
}

namespace Tessaron::Manager {

/// A state in which nothing can be done. Its tasks and callbacks end with it.
class AbstractState : public GameState, public Scope {
public:
    explicit AbstractState(GameManager* controller) : gameManager(controller) {}

    void GetHint() override {}
    void GetResetTime() override {}
    void TimeOut() override {}
    void MoveConfirm(const Cells&) override {}
    void MoveProgress(const Cells&) override {}
    void SendEmoji(const QString&) override {}
    void DefenceCastle() override {}
    void Enter() override {}
    void Exit() override {}
    bool BlockTile() const override { return true; }
    void SayWhyBlocked() const override {}
    bool TimerBlocked() const override { return true; }
    void ExitGame() override {}
    void OnReceivedData(const GameCore::GameData&) override {}
    void OnCaughtUp() override {}
    bool AwaitsAnswer() const override { return false; }

protected:
    // Not owned: it is used for as long as the state runs, so it must outlive the state.
    GameManager* gameManager;
};

} // namespace Tessaron::Manager
