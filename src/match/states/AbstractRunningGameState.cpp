/*
 * Carries what both turns of a running match have in common. OnReceivedData passes a message to
 * OnCommandResponse, which picks a handler by type, and then moves the match to its finished state
 * if the run in that message is over. The handlers draw the board through RefreshBoardData and set
 * the clock through SetTimer, whose length follows from the move index and the table of turn times
 * copied at construction. Derived states supply the virtual handlers and the way a time-out is
 * sent. After a lost connection, OnCaughtUp brings the currencies, the page block and the clock up
 * to date from the controller's current run.
 */
#include "match/states/AbstractRunningGameState.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/effects/ParticleManager.h"
#include "foundation/text/Localize.h"
#include "foundation/ui/UIManager.h"
#include "home/cosmetics/EmojiesRefrence.h"
#include "match/GameManager.h"
#include "match/board/BoardController.h"
#include "match/board/BoardGeometry.h"
#include "match/hud/HudPage.h"
#include "match/states/PlayerTurn.h"
#include "match/states/StateFactory.h"
#include "server/socket/StompFrame.h"

namespace Tessaron::Manager {

using Server::Analytics;
using UI::UIManager;

namespace {

/// Stands on the timer until the server has started the turn.
constexpr int ProvisionalTurnSeconds = 30;
constexpr int MillisecondsPerSecond = 1000;

// A code with "emoji" anywhere in it, in upper or lower case, is an emoji; every other code is
// treated as a chat phrase.
bool IsEmoji(const QString& code) {
    return code.contains("emoji", Qt::CaseInsensitive);
}

} // namespace

AbstractRunningGameState::AbstractRunningGameState(GameManager* controller)
    : AbstractState(controller), moveTimes(controller->GameConfigData.moveTimes) {}

void AbstractRunningGameState::TimeOut() {
    if (!gameManager->CurrentGameRunDto.IsFinished())
        SendTimeOut();
}

void AbstractRunningGameState::SendEmoji(const QString& code) {
    const QString type = IsEmoji(code) ? StompFrame::SEND_EMOJI : StompFrame::SEND_CHAT;
    gameManager->SendToWebSocket(type, gameManager->Move(), false, code);
    AnalyticsManager::Instance()->SendEvent(
        type, {{Analytics::Turn, TextOf(gameManager->IsPlayerTurn())}, {Analytics::EmojiID, code}});
}

// A start timestamp of zero marks a turn that the server has not started yet.
bool AbstractRunningGameState::TimerBlocked() const {
    return gameManager->CurrentGameRunDto.start_timestamp == 0;
}

void AbstractRunningGameState::ExitGame() {
    gameManager->ExitGamePopup.Show();
}

// The handler runs before the change of state, so the last board and the effects of the last word
// are still shown by this state.
void AbstractRunningGameState::OnReceivedData(const GameData& message) {
    OnCommandResponse(message);
    if (message.gameRunDto.IsFinished())
        gameManager->SetState(GameEventListner::StateFactory::GetGameFinishedState());
}

void AbstractRunningGameState::OnCaughtUp() {
    const GameRunDto& run = gameManager->CurrentGameRunDto;
    gameManager->SpendCoinsOnNewPurchases();
    gameManager->SetCurrencies(false);
    GameManager::Hud()->TurnOnOffBlockPage(!gameManager->IsPlayerTurn());
    // The timer may have been started or reset unseen, or may have run out with nobody to tell.
    SetTimer(run);
    SyncTime(run);
}

// Handles one message by its type; a type not listed here is ignored. A fast exit is announced
// only if the own player has won by it, which means that the rival left.
void AbstractRunningGameState::OnCommandResponse(const GameData& message) {
    const QString& type = message.type;
    if (type == StompFrame::START_TIMER)
        SetTimer(message.gameRunDto);
    else if (type == StompFrame::FETCH_DATA)
        OnSnapshot(message.gameRunDto);
    else if (type == StompFrame::TIME_OUT)
        OnTimeOutResponse(message);
    else if (type == StompFrame::RESET_TIME)
        OnResetTimeResponse(message);
    else if (type == StompFrame::MOVE_CONFIRM)
        OnMoveConfirmResponse(message);
    else if (type == StompFrame::GET_HINT)
        OnHintResponse(message);
    else if (type == StompFrame::SHIELD)
        OnShieldResponse(message);
    else if (type == StompFrame::SEND_EMOJI || type == StompFrame::SEND_CHAT)
        ReceivedEmoji(message);
    else if (type == StompFrame::FAST_EXIT && gameManager->OwnPlayer().won)
        UIManager::Instance()->RivalLeftMatch(Localize("MESSAGE_GAME_RIVAL_GIVE_UP"));
}

// A snapshot restarts the timer only if it brings a different board, while the time-out counts and
// the passed time are taken from it in either case.
void AbstractRunningGameState::OnSnapshot(const GameRunDto& run) {
    CheckTimeOut(run);
    if (IsBoardChanged(run)) {
        // The selected letters may no longer be on the board.
        GameManager::Hud()->ResetAnswer();
        RefreshBoardData(run);
        SetTimer(run);
    }
    SyncTime(run);
}

void AbstractRunningGameState::OnTimeOutResponse(const GameData& message) {
    RefreshBoardData(message.gameRunDto);
}

void AbstractRunningGameState::OnResetTimeResponse(const GameData& message) {
    ParticleManager::Instance()->ResetTimer();
    SetTimer(message.gameRunDto);
}

// The incorrect word is looked at first, so a run that names both words counts as a wrong answer.
// If both are empty, the board is still redrawn but no word effect plays.
void AbstractRunningGameState::OnMoveConfirmResponse(const GameData& message) {
    const GameRunDto& run = message.gameRunDto;
    RefreshBoardData(run);
    GameManager::Hud()->ResetAnswer();
    if (!run.incorrect_word.isEmpty())
        WrongWordAction(run);
    else if (!run.last_word.isEmpty())
        CorrectWordAction(run);
}

void AbstractRunningGameState::CorrectWordAction(const GameRunDto& run) {
    UIManager::Instance()->CorrectAnswer(run.last_word);
    PlaySFX(SFX::CorrectWord);
    gameManager->SetCurrencies(false);
}

// An answer without a hint in it still refreshes the board, but leaves the timer running as it
// was.
void AbstractRunningGameState::ApplyHint(const GameRunDto& run) {
    RefreshBoardData(run);
    if (!run.hint.empty())
        SetTimer(run);
}

// Remembers the move index at the start of the flight and compares it with the current run when
// the effect ends. If the index went from 6 to 7 meanwhile, the board, the timer and the typed
// answer are left alone; the shake, the end action and the new shield price follow either way.
// Guard ties the callback to this state.
void AbstractRunningGameState::PlayShield(Action endAction) {
    const int moveIndex = gameManager->CurrentGameRunDto.move_index;
    GameManager::Hud()->board->DefenseEffect(Guard([this, moveIndex, endAction = std::move(endAction)] {
        // A move made while the shield flew has drawn a newer board already.
        if (const GameRunDto& run = gameManager->CurrentGameRunDto; run.move_index == moveIndex) {
            RefreshBoardData(run);
            SetTimer(run);
            GameManager::Hud()->ResetAnswer();
        }
        gameManager->Shake();
        if (endAction)
            endAction();
        gameManager->SetShieldPrice();
    }));
}

// Messages are dropped while chat is switched off, and so are the player's own, which would
// otherwise be shown as the rival's.
void AbstractRunningGameState::ReceivedEmoji(const GameData& message) const {
    auto* catalogue = EmojiesRefrence::Instance();
    if (!catalogue->CanUseChat || message.senderUserId == gameManager->playerUserId)
        return;

    const QString& code = message.content;
    const bool emoji = IsEmoji(code);
    GameManager::Hud()->ShowRivalEmoji(emoji ? catalogue->GetEmojiItemByName(code)
                                             : catalogue->GetChatItemByName(code));
    AnalyticsManager::Instance()->SendEvent(emoji ? StompFrame::Recieve_Emoji : StompFrame::Recieve_CHAT,
                                            {{Analytics::Turn, TextOf(gameManager->IsIn<PlayerTurn>())},
                                             {emoji ? Analytics::EmojiID : Analytics::ChatID, code},
                                             {Analytics::IsMuted, TextOf(false)}});
}

// The provisional length holds until a message such as START_TIMER leads to SetTimer with the
// length for the move.
void AbstractRunningGameState::PrepareUIForNewTurn() const {
    gameManager->SwapTurn();
    GameManager::Hud()->SetTimer(ProvisionalTurnSeconds);
}

// In the rival's turn the clock gets the clients' offset on top, and the cast drops any fraction:
// 30 seconds and an offset of 1.5 give 31.
void AbstractRunningGameState::SetTimer(const GameRunDto& run) {
    const double offset = gameManager->IsPlayerTurn() ? 0 : gameManager->clientsOffset;
    const RoundTimer round = GetRoundTimer(run.move_index);
    GameManager::Hud()->SetTimer(static_cast<int>(offset + round.seconds));
    PlayTimerSfx(round.stage);
}

// Takes the first entry whose bound lies above the move index, so the table has to be in ascending
// order of bounds. With bounds 5 and 10 giving 40 and 20 seconds, move 4 gets 40 at stage 0 and
// move 5 gets 20 at stage 1. Move 12 passes both bounds: it keeps the last length, 20, but its
// stage is 2, one past the table. An empty table leaves the provisional length and stage 0.
AbstractRunningGameState::RoundTimer AbstractRunningGameState::GetRoundTimer(int moveIndex) const {
    RoundTimer round{.seconds = ProvisionalTurnSeconds};
    for (const auto& [bound, seconds] : moveTimes) {
        round.seconds = seconds;
        if (bound > moveIndex)
            break;
        ++round.stage;
    }
    return round;
}

// The server counts in milliseconds and the rest is cut off, not rounded: 12700 becomes 12.
void AbstractRunningGameState::SyncTime(const GameRunDto& run) {
    const int wholeSeconds = run.timespent / MillisecondsPerSecond;
    GameManager::Hud()->SetPassedTime(wholeSeconds);
}

// Sets both players' time-out counts from the run and also takes away the loading sign, so each
// board refresh ends the wait on screen.
void AbstractRunningGameState::CheckTimeOut(const GameRunDto& run) const {
    auto* hud = GameManager::Hud();
    for (const GameCore::PlayerData& player : run.players) {
        if (player.userId == gameManager->playerUserId)
            hud->TimeOutPlayer(player.timeoutCount);
        else
            hud->RivalTimeOut(player.timeoutCount);
    }
    hud->ShowLoading(false);
}

// Cells are compared in order and without regard to case, so a board that differs only in upper
// and lower case counts as unchanged.
bool AbstractRunningGameState::IsBoardChanged(const GameRunDto& run) {
    const auto same = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    // The board refuses a list of another length, so the player's word should not be lost to one either.
    return run.clientState.size() == InGame::BoardGeometry::CellCount &&
           !std::ranges::equal(run.clientState, GameManager::BoardController()->currentBoardData, same);
}

void AbstractRunningGameState::RefreshBoardData(const GameRunDto& run) const {
    gameManager->refreshBoardData.Reset();
    GameManager::BoardController()->RefreshBoardData(run.clientState);
    CheckTimeOut(run);
}

} // namespace Tessaron::Manager
