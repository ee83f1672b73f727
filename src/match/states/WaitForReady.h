#pragma once

#include "match/states/AbstractState.h"

namespace Tessaron::Manager {

/// Draws the board and waits until both players have said that they are ready.
class WaitForReady : public AbstractState {
public:
    explicit WaitForReady(GameManager* controller);

    void Enter() override;
    void Exit() override;
    void OnReceivedData(const GameCore::GameData& message) override;

private:
    void SetUpBoard() const;
    Task<> SendReadiness() const;
    void FirstInitialize() const;
};

} // namespace Tessaron::Manager
