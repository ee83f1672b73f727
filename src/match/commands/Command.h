#pragma once

#include "match/records/GameData.h"
#include "platform/core/Scope.h"

namespace Tessaron {
class GameManager;
}

namespace Tessaron::Manager::Commands {

/// An action of the player's turn that the server must confirm. It is in progress from its creation until its answer,
/// or a snapshot that shows its effect, has settled it.
class Command : public Scope {
public:
    explicit Command(Tessaron::GameManager* controller);
    virtual ~Command() = default;

    /// False when it ended at once. It raises what the player must be told, such as a lack of coins.
    virtual bool Execute() = 0;
    /// For a snapshot that arrives while the command is in progress.
    virtual void CheckFetchedDataIsRelevantResponse(const GameCore::GameData& snapshot) = 0;
    virtual void OnResponse(const GameCore::GameData& message) = 0;
    /// Takes the message for its answer.
    void Respond(const GameCore::GameData& message);
    /// Its answer has come, though what it shows may still be under way.
    void Heard();
    /// No answer is coming: the server refused the command, or it was lost with the connection.
    virtual void Abandon();
    /// The player asked for it, so once the line is back it still goes, and when its turn ends first the player is
    /// told. A time-out is the timer's, which the catch-up sets again.
    virtual bool AskedByPlayer() const { return true; }
    /// The move of the turn that it was made in.
    int MoveIndex() const { return sentOn.move_index; }
    /// Takes the loading mark off the screen.
    static void ForceToFinish();

    bool InProgress() const { return _inProgress; }
    /// Whether it still waits for its answer, or for a snapshot that shows its effect.
    bool AwaitsAnswer() const { return _inProgress && !_heard; }

protected:
    using Counter = int GameCore::PlayerData::*;

    void Settle() { _inProgress = false; }
    /// Raises an InsufficientCoinException.
    void RequireCoins(int price) const;
    /// Takes the snapshot for the answer when that count of the player's has grown since the command was made.
    void AnswerIfGrown(Counter counter, const GameCore::GameData& snapshot, const QString& logName);

    Tessaron::GameManager* GameManager;
    /// The run that the command was made on. Only a snapshot that differs from it can have seen the command, since
    /// the rival's polls bring snapshots at any time.
    const GameCore::GameRunDto sentOn;

private:
    bool _inProgress = true;
    bool _heard = false;
};

} // namespace Tessaron::Manager::Commands
