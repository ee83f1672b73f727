#include "match/commands/HintCommand.h"

#include "foundation/core/Wait.h"
#include "foundation/effects/ParticleManager.h"
#include "foundation/log/Log.h"
#include "match/GameManager.h"
#include "match/board/BoardController.h"
#include "match/hud/HudPage.h"
#include "server/socket/StompFrame.h"

namespace Tessaron::Manager::Commands {

namespace {

void LockOtherPowerUps(bool locked) {
    GameManager::Hud()->timerClass->CheckResetTimeButtonInteractable(locked);
    GameManager::Hud()->board->CheckShieldButton(locked);
}

} // namespace

bool HintCommand::Execute() {
    const std::vector<int>& hint = GameManager->CurrentGameRunDto.hint;
    if (hint.empty() && GameManager->RefusesPurchase())
        return false;
    GameManager::Hud()->ResetAnswer();
    if (!hint.empty()) {
        Log::Information("Duplicate request for Hint detected");
        Show(hint);
        return true;
    }
    RequireCoins(GameManager->HintPrice);
    GameManager->SendCommandOnSocket(StompFrame::GET_HINT, GameManager->Move());
    GameManager::Hud()->ShowLoading(true);
    ParticleManager::Instance()->HintEffect();
    return true;
}

void HintCommand::CheckFetchedDataIsRelevantResponse(const GameCore::GameData& snapshot) {
    // The rival's polls keep arriving while the word is tapped out, and must not start it over.
    if (!_showing)
        AnswerIfGrown(&GameCore::PlayerData::hintCount, snapshot, "hintResponse");
}

void HintCommand::OnResponse(const GameCore::GameData& message) {
    Log::Information("Hint Response Received");
    GameManager::Hud()->ResetAnswer();
    Show(message.gameRunDto.hint);
}

void HintCommand::Abandon() {
    if (!_showing)
        Command::Abandon();
}

void HintCommand::Show(const std::vector<int>& cells) {
    // A hint that the run holds already is shown without asking the server.
    Heard();
    _showing = true;
    Run(TapOut(cells));
}

Task<> HintCommand::TapOut(std::vector<int> cells) {
    LockOtherPowerUps(true);
    // In the command's own scope, so that leaving the turn stops the word half spelt.
    co_await GameManager::BoardController()->SelectOneByOne(std::move(cells));
    co_await Wait::OneSecond();

    Settle();
    GameManager::Hud()->answerClass->RefreshKeys();
    LockOtherPowerUps(false);
}

} // namespace Tessaron::Manager::Commands
