/*
 * Plays the local player's turn. Every action except the progress of a selection becomes a
 * command, which ExecuteCommand sends and keeps in lastCommand, turning away others while it is in
 * progress. Answers arrive through OnReceivedData, and the base class sends them to the response
 * handlers here; these inform the command first and check for a refusal before they change the
 * board or the coins. Once a run shows that the player is no longer on turn, CheckForChangeTurn
 * hands over to the rival's state. After a lost connection, OnCaughtUp sends a kept move or gives
 * it up.
 */
#include "match/states/PlayerTurn.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/ActionScheduler.h"
#include "foundation/core/TypeName.h"
#include "foundation/log/Log.h"
#include "foundation/ui/UIManager.h"
#include "match/GameManager.h"
#include "match/board/BoardController.h"
#include "match/commands/HintCommand.h"
#include "match/commands/MoveConfirmCommand.h"
#include "match/commands/ResetTimeCommand.h"
#include "match/commands/ShieldCommand.h"
#include "match/commands/TimeoutCommand.h"
#include "match/hud/HudPage.h"
#include "match/states/StateFactory.h"
#include "platform/core/FrameLoop.h"
#include "server/errors/BusinessException.h"
#include "server/socket/StompFrame.h"

namespace Tessaron::Manager {

using namespace Commands;
using Server::Analytics;

namespace {

constexpr double WordReportDelay = 1;

QString NameOfClass(const Command& command) {
    return ShortTypeName(typeid(command));
}

/// The side on turn. A finished run may name none.
QString TurnOf(const GameCore::GameRunDto& run) {
    return std::ranges::any_of(run.players, &GameCore::PlayerData::turn) ? TextOf(run.GetWhoIsTurn()) : QString();
}

// The parameters are built at once and copied into the delayed call, so the event describes this
// run even if another move has been made by the time it is sent.
void ReportWord(const GameCore::GameRunDto& run, const QString& word, bool correct) {
    const TextMap parameters{{Analytics::IsCorrect, TextOf(correct)},
                             {Analytics::Word, word},
                             {Analytics::Turn, TurnOf(run)},
                             {Analytics::Index, TextOf(run.move_index)},
                             {Analytics::WordLength, TextOf(word.size())},
                             {Analytics::WinningMove, TextOf(false)},
                             {Analytics::TimeRemained, "N/A"}};
    ActionScheduler::Instance()->CallAction(
        [parameters] { AnalyticsManager::Instance()->SendEvent(Analytics::SubmitResponse, parameters); },
        WordReportDelay, false);
}

void ReportPurchase(const QString& event, const GameCore::GameRunDto& run) {
    const TextMap parameters{{Analytics::Turn, TurnOf(run)}};
    AnalyticsManager::Instance()->SendEvent(event, parameters);
    AnalyticsManager::Instance()->SendMetrixEvent(event, parameters);
}

} // namespace

// The old command is cleared first, so that nothing from an earlier turn can hold back the tiles
// or the first command of this one.
void PlayerTurn::Enter() {
    Log::Information("State changed to : Player");
    lastCommand.reset();
    gameManager->SendToWebSocket(StompFrame::START_TIMER, gameManager->Move());
    GameManager::BoardController()->ShowCastleWarning();
}

void PlayerTurn::Exit() {
    // Stopped before the early return, or a waiting time-out could still go out after the turn has
    // ended.
    _timeOutAfterCommand.Stop();
    if (!lastCommand)
        return;
    // Asked before ReleaseMove, while the controller can still tell that the move is waiting.
    if (lastCommand->InProgress() && gameManager->MoveWaitsForLine())
        LoseWaitingMove();
    // An answer that never came belongs to the turn that is over too.
    gameManager->ReleaseMove();
    // A hint still being spelt, or a time-out on its way, belongs to the turn that is over.
    lastCommand->EndScope();
    Command::ForceToFinish();
}

bool PlayerTurn::BlockTile() const {
    return gameManager->IsCatchingUp() || (lastCommand && lastCommand->InProgress());
}

// An open command takes precedence: if the line is being caught up with as well, the player is
// told only to wait for the answer.
void PlayerTurn::SayWhyBlocked() const {
    if (lastCommand && lastCommand->InProgress())
        UI::UIManager::Instance()->WaitForAnswer();
    else if (gameManager->IsCatchingUp())
        UI::UIManager::Instance()->LineIsDown();
}

bool PlayerTurn::AwaitsAnswer() const {
    // A move that waits for the line has no answer to wait for: the snapshot tells whether it still goes.
    return lastCommand && lastCommand->AwaitsAnswer() && !gameManager->MoveWaitsForLine();
}

void PlayerTurn::GetHint() {
    ExecuteCommand(std::make_shared<HintCommand>(gameManager));
}

void PlayerTurn::GetResetTime() {
    ExecuteCommand(std::make_shared<ResetTimeCommand>(gameManager));
}

void PlayerTurn::SendTimeOut() {
    ExecuteCommand(std::make_shared<TimeoutCommand>(gameManager));
}

void PlayerTurn::MoveConfirm(const Cells& /*cells*/) {
    ExecuteCommand(std::make_shared<MoveConfirmCommand>(gameManager));
}

void PlayerTurn::DefenceCastle() {
    ExecuteCommand(std::make_shared<ShieldCommand>(gameManager));
}

void PlayerTurn::MoveProgress(const Cells& cells) {
    gameManager->SendToWebSocket(StompFrame::MOVE_PROGRESS, gameManager->Move(cells, gameManager->IsPlayerTurn()));
}

// Runs the command unless another is in progress. One asked for by the player is then dropped with
// a message; one that was not starts a single wait in the background, however often the timer asks
// again.
void PlayerTurn::ExecuteCommand(std::shared_ptr<Command> command) {
    if (lastCommand && lastCommand->InProgress()) {
        Log::Debug("there is a command in progress: " + NameOfClass(*lastCommand) +
                   ", cannot execute a new one : " + NameOfClass(*command));
        if (command->AskedByPlayer())
            UI::UIManager::Instance()->WaitForAnswer();
        else if (!_timeOutAfterCommand.IsRunning())
            _timeOutAfterCommand = Run(TimeOutAfterCommand());
        return;
    }
    // A command that declines to execute is not kept, so lastCommand still points to the one
    // before it.
    if (command->Execute())
        lastCommand = std::move(command);
}

// Calls TimeOut and not SendTimeOut, so that a run which finished during the wait sends nothing.
Task<> PlayerTurn::TimeOutAfterCommand() {
    co_await WaitWhile([this] { return lastCommand && lastCommand->InProgress(); });
    // A hint or a time reset starts the timer again.
    if (GameManager::Hud()->RemainTime() <= 0)
        TimeOut();
}

// Needs a lastCommand, which both callers check. The player hears of the loss only if they asked
// for the move and the match goes on; the command is abandoned in any case.
void PlayerTurn::LoseWaitingMove() {
    if (lastCommand->AskedByPlayer() && !gameManager->CurrentGameRunDto.IsFinished()) {
        Log::Information("The turn of the waiting " + NameOfClass(*lastCommand) + " is over");
        UI::UIManager::Instance()->TurnPassedOffline();
    }
    lastCommand->Abandon();
}

void PlayerTurn::OnReceivedData(const GameData& message) {
    // A snapshot may already show the effect of the open command, so the command sees it before
    // the base class handles the message.
    if (message.type == StompFrame::FETCH_DATA && lastCommand && lastCommand->InProgress())
        lastCommand->CheckFetchedDataIsRelevantResponse(message);
    // A refusal raised by a response handler leaves through here, and the steps below are then
    // skipped.
    AbstractRunningGameState::OnReceivedData(message);

    const GameRunDto& run = message.gameRunDto;
    if (run.IsFinished())
        return;
    // The turn is the player's but its clock has not started on the server, so the start is
    // requested again.
    if (gameManager->IsPlayerTurn() && run.start_timestamp == 0)
        gameManager->SendToWebSocket(StompFrame::START_TIMER, gameManager->Move());
    CheckForChangeTurn(run);
}

void PlayerTurn::OnCaughtUp() {
    if (lastCommand && lastCommand->InProgress() && gameManager->MoveWaitsForLine()) {
        // The snapshot has not shown the move: it goes now, unless its turn is over.
        const bool sameTurn = lastCommand->MoveIndex() == gameManager->CurrentGameRunDto.move_index;
        // A move kept at index 7 goes out if the current run is still at 7, and is lost if that
        // has reached 8. A command the player did not ask for is given up even in the same turn.
        if (sameTurn && lastCommand->AskedByPlayer())
            gameManager->SendKeptMove();
        else
            LoseWaitingMove();
    } else if (lastCommand) {
        // Its answer may have been missed while the line was down, so the command is closed and
        // cannot block the turn.
        lastCommand->Abandon();
    }
    AbstractRunningGameState::OnCaughtUp();
    GameManager::Hud()->answerClass->RefreshKeys();
}

// PrepareUIForNewTurn runs after SetState and still uses this object, so the state has to survive
// its own replacement.
void PlayerTurn::CheckForChangeTurn(const GameRunDto& run) {
    if (run.GetPlayerByUserId(gameManager->playerUserId).turn)
        return;
    GameManager::Hud()->answerClass->RefreshKeys();
    gameManager->SetState(GameEventListner::StateFactory::Instance()->GetRivalTurnState());
    PrepareUIForNewTurn();
}

// If the last command is missing or of another kind, no command is told, but the calling handler
// carries on with the message.
template <class Kind>
void PlayerTurn::Answer(const GameData& message) {
    if (auto* command = dynamic_cast<Kind*>(lastCommand.get()))
        command->Respond(message);
}

bool PlayerTurn::IsAccepted(const GameData& message) {
    if (!message.IsRefused())
        return true;
    // Comes before HandleError, which may throw and so skip whatever follows.
    GameManager::Hud()->answerClass->RefreshKeys();
    HandleError(message.errorCode);
    return false;
}

// Raises the two refusals that have an exception of their own. Any other code returns quietly, and
// IsAccepted then reports false.
void PlayerTurn::HandleError(int errorCode) {
    if (errorCode == ErrorReason::InsufficientCoins)
        throw Exceptions::InsufficientCoinException();
    if (errorCode == ErrorReason::NotApplicable)
        throw Exceptions::NotApplicableException();
}

// The command gets its answer before IsAccepted can throw; otherwise a refused move would be left
// without one.
void PlayerTurn::OnMoveConfirmResponse(const GameData& message) {
    Answer<MoveConfirmCommand>(message);
    if (IsAccepted(message))
        AbstractRunningGameState::OnMoveConfirmResponse(message);
}

void PlayerTurn::CorrectWordAction(const GameRunDto& run) {
    AbstractRunningGameState::CorrectWordAction(run);
    ReportWord(run, run.last_word, true);
    // Taken from lastGameRunDto and not from the run in this answer.
    const bool hinted = !gameManager->lastGameRunDto.hint.empty();
    for (const auto& listener : MoveConfirmListeners)
        listener->OnMoveConfirm(run.last_word, run.move_index, hinted);
}

void PlayerTurn::WrongWordAction(const GameRunDto& run) {
    UI::UIManager::Instance()->WrongAnswer(run.incorrect_word);
    PlaySFX(SFX::WrongWord);
    ReportWord(run, run.incorrect_word, false);
}

void PlayerTurn::OnHintResponse(const GameData& message) {
    Answer<HintCommand>(message);
    // Hidden before the check, so that a refusal does not leave the loading sign on the page.
    GameManager::Hud()->ShowLoading(false);
    if (!IsAccepted(message))
        return;
    ApplyHint(message.gameRunDto);
    ReportPurchase(Analytics::WordHint, message.gameRunDto);
    gameManager->SpendCoinsOnNewPurchases();
}

void PlayerTurn::OnResetTimeResponse(const GameData& message) {
    Answer<ResetTimeCommand>(message);
    if (!IsAccepted(message))
        return;
    AbstractRunningGameState::OnResetTimeResponse(message);
    gameManager->SpendCoinsOnNewPurchases();
    ReportPurchase(Analytics::TimeHint, message.gameRunDto);
    GameManager::Hud()->answerClass->RefreshKeys();
}

// An answer with no shield command to match is dropped whole, unlike those of the other kinds. An
// accepted one is only noted at first, and the command gets its OnResponse when the shield has
// landed.
void PlayerTurn::OnShieldResponse(const GameData& message) {
    const auto command = std::dynamic_pointer_cast<ShieldCommand>(lastCommand);
    if (!command)
        return;
    command->Heard();
    // Abandoned here because IsAccepted may throw on a refusal.
    if (message.IsRefused())
        command->Abandon();
    if (!IsAccepted(message))
        return;
    // The command and the message are captured by value: the flight outlasts this call, and
    // lastCommand may be replaced before it ends.
    PlayShield([command, message] { command->OnResponse(message); });
    gameManager->SpendCoinsOnNewPurchases();
}

void PlayerTurn::OnTimeOutResponse(const GameData& message) {
    Answer<TimeoutCommand>(message);
    if (IsAccepted(message))
        AbstractRunningGameState::OnTimeOutResponse(message);
}

// Stages beyond the list keep the last track: with three tracks, stage 5 plays index 2. The list
// must hold at least one track, since an empty one has no valid index.
void PlayerTurn::PlayTimerSfx(std::size_t stage) {
    AudioManager::Instance()->PlayMusic(Music::playerTurn.at(std::min(stage, Music::playerTurn.size() - 1)));
}

} // namespace Tessaron::Manager
