#pragma once

#include "match/commands/Command.h"
#include "match/states/AbstractRunningGameState.h"
#include "match/words/IMoveConfirmListener.h"

namespace Tessaron::Manager {

/// The player's turn: shows the selection to the rival, and runs one command at a time.
class PlayerTurn : public AbstractRunningGameState {
public:
    using AbstractRunningGameState::AbstractRunningGameState;

    void GetHint() override;
    void GetResetTime() override;
    void MoveConfirm(const Cells& cells) override;
    void MoveProgress(const Cells& cells) override;
    void DefenceCastle() override;
    void Enter() override;
    void Exit() override;
    bool BlockTile() const override;
    void SayWhyBlocked() const override;
    void OnReceivedData(const GameData& message) override;
    void OnCaughtUp() override;
    bool AwaitsAnswer() const override;

    std::vector<std::unique_ptr<GameEventListner::MoveConfirm::IMoveConfirmListener>> MoveConfirmListeners;

private:
    void CheckForChangeTurn(const GameRunDto& run) override;
    void OnHintResponse(const GameData& message) override;
    void OnTimeOutResponse(const GameData& message) override;
    void OnResetTimeResponse(const GameData& message) override;
    void SendTimeOut() override;
    void OnMoveConfirmResponse(const GameData& message) override;
    void CorrectWordAction(const GameRunDto& run) override;
    void WrongWordAction(const GameRunDto& run) override;
    void OnShieldResponse(const GameData& message) override;
    void PlayTimerSfx(std::size_t stage) override;

    void ExecuteCommand(std::shared_ptr<Commands::Command> command);
    /// A time-out that came while a command was open goes once that has settled, if the time is still up then.
    Task<> TimeOutAfterCommand();
    /// The kept move that waited for the line, whose turn is over.
    void LoseWaitingMove();
    /// Hands the answer to the last command if that is a Kind.
    template <class Kind>
    void Answer(const GameData& message);
    /// False for a refusal; those that the controller deals with are raised.
    static bool IsAccepted(const GameData& message);
    static void HandleError(int errorCode);

    std::shared_ptr<Commands::Command> lastCommand;
    Routine _timeOutAfterCommand;
};

} // namespace Tessaron::Manager
