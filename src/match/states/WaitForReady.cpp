/*
 * Holds a match until it can begin or is called off. The constructor already draws the board and
 * starts the readiness message, before Enter runs. After that each received message decides: a
 * finish type with an end state leads there, two ready players lead to the turn state of whoever
 * moves, and anything else keeps waiting.
 */
#include "match/states/WaitForReady.h"

#include "foundation/log/Log.h"
#include "foundation/ui/UIManager.h"
#include "match/GameManager.h"
#include "match/OptionalConfig.h"
#include "match/board/BoardController.h"
#include "match/hud/HudPage.h"
#include "match/hud/TurnIndicatorController.h"
#include "match/records/GameData.h"
#include "match/result/ResultPopUp.h"
#include "match/states/StateFactory.h"
#include "server/config/SplashKeys.h"
#include "server/socket/ServerComunnicator.h"
#include "server/socket/StompFrame.h"

namespace Tessaron::Manager {

using GameEventListner::StateFactory;
using UI::UIManager;

namespace {

constexpr double MillisecondsPerSecond = 1000;

bool AreBothReady(const GameCore::GameRunDto& run) {
    // The size is tested first, so a run with one player or none gives false without reading a
    // missing entry.
    return run.players.size() >= 2 && run.players[0].ready && run.players[1].ready;
}

/// Null while the match may still begin.
StateFactory::State EndStateFor(FinishType finishType) {
    switch (finishType) {
    case FinishType::Normal:
        return StateFactory::GetGameFinishedState();
    case FinishType::OpponentNotMatched:
    case FinishType::NotStarted:
        return StateFactory::GetCanceledMatchState();
    default:
        return nullptr;
    }
}

} // namespace

WaitForReady::WaitForReady(GameManager* controller) : AbstractState(controller) {
    // The board comes first, so that readiness is reported only once it is drawn.
    SetUpBoard();
    Run(SendReadiness());
}

void WaitForReady::Enter() {
    Log::Information("State changed to : WaitForReady");
    GameManager::Hud()->PrepareGame(true);
}

void WaitForReady::Exit() {
    GameManager::Hud()->PrepareGame(false);
}

void WaitForReady::OnReceivedData(const GameCore::GameData& message) {
    // Checked before readiness, so a run that is already over starts no turn even if both players
    // are marked ready.
    if (auto end = EndStateFor(message.gameRunDto.finishType)) {
        UIManager::Instance()->HideBusyOverlay();
        gameManager->SetState(std::move(end));
    } else if (AreBothReady(message.gameRunDto)) {
        // Sets the rival's id and the clients' offset before a turn state takes over.
        FirstInitialize();
        auto* factory = StateFactory::Instance();
        gameManager->SetState(gameManager->IsPlayerTurn() ? factory->GetPlayerTurnState()
                                                          : factory->GetRivalTurnState());
    }
}

void WaitForReady::SetUpBoard() const {
    GameManager::Hud()->Initialize();
    gameManager->SetHintPrice();
    gameManager->SetShieldPrice();
    gameManager->SetTimerPrice();
    gameManager->SetCurrencies(true);

    auto* board = GameManager::BoardController();
    board->SetActive(true);
    board->Initialize();
    board->RefreshBoardData(gameManager->CurrentGameRunDto.clientState);
}

Task<> WaitForReady::SendReadiness() const {
    // The socket may still be opening. The ready flag is read only after this wait, so a player
    // marked ready in the meantime sends nothing.
    co_await WaitUntil([] { return Server::Socket::ServerComunnicator::Instance()->IsOpen(); });
    if (!gameManager->OwnPlayer().ready)
        gameManager->SendToWebSocket(StompFrame::PLAYER_IS_READY_ACK, gameManager->Move());
}

void WaitForReady::FirstInitialize() const {
    auto* hub = UIManager::Instance();
    auto* hud = GameManager::Hud();
    const GameCore::GameRunDto& run = gameManager->CurrentGameRunDto;
    // Takes the other seat: a player at index 0 faces index 1, otherwise index 0.
    // CurrentGameRunDto must hold two players by now.
    const GameCore::PlayerData& rival = run.players[run.players[0].userId == gameManager->playerUserId ? 1 : 0];

    hub->HideBusyOverlay();
    hub->ResultPopUp->SetRivalID(TextOf(rival.userId));
    hud->CheckTurn();
    hud->TurnOnOffBlockPage(!gameManager->IsPlayerTurn());
    const QString offset = OptionalConfig(Server::SplashKeys::Configs::TWO_CLIENT_OFFSET_TIME);
    // Configured in milliseconds, so 1500 becomes 1.5. Text that is not a number gives 0.
    gameManager->clientsOffset = offset.toDouble() / MillisecondsPerSecond;
    hud->ShowLoading(false);
    hud->SetGameInfo(gameManager->GameAndUserLine());
    if (gameManager->IsPlayerTurn())
        hub->TurnIndicatorController->Show();
}

} // namespace Tessaron::Manager
