#pragma once

#include "match/records/GameData.h"
#include "match/states/AbstractState.h"

namespace Tessaron::Manager {

/// What the two turn states share: reading the messages, the timer, the board, the effects of a word, and chat.
class AbstractRunningGameState : public AbstractState {
public:
    explicit AbstractRunningGameState(GameManager* controller);

    void TimeOut() override;
    void SendEmoji(const QString& code) override;
    bool TimerBlocked() const override;
    void ExitGame() override;
    void OnReceivedData(const GameCore::GameData& message) override;
    void OnCaughtUp() override;

protected:
    using GameData = GameCore::GameData;
    using GameRunDto = GameCore::GameRunDto;

    virtual void CheckForChangeTurn(const GameRunDto& run) = 0;
    virtual void OnHintResponse(const GameData& message) = 0;
    virtual void OnTimeOutResponse(const GameData& message);
    virtual void OnResetTimeResponse(const GameData& message);
    virtual void SendTimeOut() = 0;
    virtual void OnMoveConfirmResponse(const GameData& message);
    virtual void CorrectWordAction(const GameRunDto& run);
    virtual void WrongWordAction(const GameRunDto& /*run*/) {}
    virtual void OnShieldResponse(const GameData& message) = 0;
    /// The stage is a position in the table of turn times, and may lie past its end.
    virtual void PlayTimerSfx(std::size_t stage) = 0;

    void PrepareUIForNewTurn() const;
    void SetTimer(const GameRunDto& run);
    void RefreshBoardData(const GameRunDto& run) const;
    /// A hint restarts the timer.
    void ApplyHint(const GameRunDto& run);
    /// Flies the shield to its castle, shows the board behind it and then runs the action.
    void PlayShield(Action endAction = {});

private:
    struct RoundTimer {
        int seconds = 0;
        std::size_t stage = 0;
    };

    void OnCommandResponse(const GameData& message);
    void OnSnapshot(const GameRunDto& run);
    void ReceivedEmoji(const GameData& message) const;
    RoundTimer GetRoundTimer(int moveIndex) const;
    static void SyncTime(const GameRunDto& run);
    void CheckTimeOut(const GameRunDto& run) const;
    static bool IsBoardChanged(const GameRunDto& run);

    OrderedMap<int, int> moveTimes;
};

} // namespace Tessaron::Manager
