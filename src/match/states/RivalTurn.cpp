/*
 * Handles the part of a match in which the other side moves. Each message goes to the base class
 * first, then stops the start watchdog if the run has a start timestamp, and then either mirrors
 * the tiles being picked or checks whether the turn has passed, which hands over to the
 * player-turn state. Enter starts the watchdog, and Exit stops it if no message has done so.
 */
#include "match/states/RivalTurn.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/log/Log.h"
#include "match/GameManager.h"
#include "match/board/BoardController.h"
#include "match/hud/HudPage.h"
#include "match/states/StateFactory.h"
#include "server/socket/StompFrame.h"

namespace Tessaron::Manager {

namespace {

constexpr int NoCountdown = -1;

} // namespace

void RivalTurn::Enter() {
    Log::Information("State changed to : Rival");
    _watchdog = Run(WatchForTimerStart());
}

void RivalTurn::Exit() {
    StopWatchdog();
}

void RivalTurn::OnReceivedData(const GameData& message) {
    AbstractRunningGameState::OnReceivedData(message);

    const GameRunDto& run = message.gameRunDto;
    if (run.start_timestamp > 0)
        StopWatchdog();
    // A finished run gets no mirroring and no turn check here; only the base class and the
    // watchdog stop above have acted on it.
    if (run.IsFinished())
        return;
    if (message.type != StompFrame::MOVE_PROGRESS)
        CheckForChangeTurn(run);
    // The player's own last tap comes back refused when the turn ended while it was on its way.
    else if (!message.IsRefused())
        MirrorSelection(message.moveDto.indices);
}

void RivalTurn::MirrorSelection(const Cells& cells) {
    if (cells.empty())
        GameManager::Hud()->ResetAnswer();
    else
        GameManager::BoardController()->RivalSelectTiles(cells);
}

void RivalTurn::CheckForChangeTurn(const GameRunDto& run) {
    if (!run.GetPlayerByUserId(gameManager->playerUserId).turn)
        return;
    gameManager->SetState(GameEventListner::StateFactory::Instance()->GetPlayerTurnState());
    PrepareUIForNewTurn();
}

void RivalTurn::OnMoveConfirmResponse(const GameData& message) {
    if (message.errorCode == ErrorReason::Success)
        AbstractRunningGameState::OnMoveConfirmResponse(message);
}

void RivalTurn::OnHintResponse(const GameData& message) {
    if (!message.IsRefused())
        ApplyHint(message.gameRunDto);
}

void RivalTurn::OnResetTimeResponse(const GameData& message) {
    if (!message.IsRefused())
        AbstractRunningGameState::OnResetTimeResponse(message);
}

void RivalTurn::OnShieldResponse(const GameData& message) {
    if (message.IsRefused())
        return;
    PlayShield();
    SetTimer(message.gameRunDto);
}

void RivalTurn::SendTimeOut() {
    gameManager->SendToWebSocket(StompFrame::CHECK_FOR_TIME_OUT, gameManager->Move());
}

void RivalTurn::PlayTimerSfx(std::size_t stage) {
    // Stages beyond the list keep the last track: with three tracks, stage 5 plays index 2. The
    // list must not be empty.
    AudioManager::Instance()->PlayMusic(Music::rivalTurn.at(std::min(stage, Music::rivalTurn.size() - 1)));
}

Task<> RivalTurn::WatchForTimerStart() const {
    // Half the deadline passes silently and the other half goes to the HUD, cut to a whole number:
    // 15 waits 7.5 and passes 7.
    const double halfDeadline = gameManager->GameConfigData.startTimerDeadLine / 2.0;
    co_await RealDelay(halfDeadline);
    if (TimerBlocked())
        GameManager::Hud()->RivalConnectionLost(true, static_cast<int>(halfDeadline));
}

void RivalTurn::StopWatchdog() const {
    // Only the log line depends on a running wait. The HUD call is made regardless, because the
    // notice may be up after the wait has ended.
    if (_watchdog.IsRunning())
        Log::Information("Operation is Canceled");
    _watchdog.Stop();
    GameManager::Hud()->RivalConnectionLost(false, NoCountdown);
}

} // namespace Tessaron::Manager
