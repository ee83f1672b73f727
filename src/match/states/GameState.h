#pragma once

#include <QString>

#include <vector>

namespace Tessaron::GameCore {
struct GameData;
}

namespace Tessaron::Manager {

/// One phase of a match. GameManager hands it the player's actions and the socket's messages.
class GameState {
public:
    /// Server cell numbers, in the order of selection.
    using Cells = std::vector<int>;

    virtual ~GameState() = default;

    virtual void GetHint() = 0;
    virtual void GetResetTime() = 0;
    /// The turn timer on this device has run out.
    virtual void TimeOut() = 0;
    virtual void MoveConfirm(const Cells& cells) = 0;
    virtual void MoveProgress(const Cells& cells) = 0;
    virtual void SendEmoji(const QString& code) = 0;
    virtual void DefenceCastle() = 0;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual bool BlockTile() const = 0;
    /// Tells the player why what BlockTile holds back cannot go now.
    virtual void SayWhyBlocked() const = 0;
    virtual bool TimerBlocked() const = 0;
    /// The player pressed the back key.
    virtual void ExitGame() = 0;
    virtual void OnReceivedData(const GameCore::GameData& message) = 0;
    /// The first snapshot after a lost connection has been handled; any message before it may have been missed.
    virtual void OnCaughtUp() = 0;
    /// Whether something sent still waits for its answer, or for a snapshot that shows its effect.
    virtual bool AwaitsAnswer() const = 0;
};

} // namespace Tessaron::Manager
