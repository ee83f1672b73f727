/*
 * Declares the overrides that adapt the shared running-game handling to the rival's side, along
 * with helpers for the mirrored selection and the start watchdog.
 */
#pragma once

#include "match/states/AbstractRunningGameState.h"

namespace Tessaron::Manager {

/// The rival's turn: mirrors the rival's selection, and watches for a turn that never starts.
class RivalTurn : public AbstractRunningGameState {
public:
    using AbstractRunningGameState::AbstractRunningGameState;

    void Enter() override;
    void Exit() override;
    void OnReceivedData(const GameData& message) override;

private:
    void CheckForChangeTurn(const GameRunDto& run) override;
    void OnHintResponse(const GameData& message) override;
    void OnResetTimeResponse(const GameData& message) override;
    void SendTimeOut() override;
    void OnMoveConfirmResponse(const GameData& message) override;
    void OnShieldResponse(const GameData& message) override;
    void PlayTimerSfx(std::size_t stage) override;

    static void MirrorSelection(const Cells& cells);
    Task<> WatchForTimerStart() const;
    void StopWatchdog() const;

    // The wait begun by Enter. It is kept so that StopWatchdog can end it early, on exit or once
    // the run has started.
    Routine _watchdog;
};

} // namespace Tessaron::Manager
