#pragma once

namespace Tessaron {

class GameManager;

/// Polls the run while it is not the player's turn.
class RefreshBoardClass {
public:
    explicit RefreshBoardClass(GameManager* gameManager) : _gameManager(gameManager) {}

    void Update();
    /// The next poll is a whole interval away.
    void Reset();

    /// Seconds between polls.
    int mRate = 1;

private:
    GameManager* _gameManager;
    double mLastRefreshTime = 0;
};

} // namespace Tessaron
