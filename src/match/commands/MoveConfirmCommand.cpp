#include "match/commands/MoveConfirmCommand.h"

#include "match/GameManager.h"
#include "match/hud/HudPage.h"
#include "server/socket/StompFrame.h"

namespace Tessaron::Manager::Commands {

bool MoveConfirmCommand::Execute() {
    GameManager->SendCommandOnSocket(StompFrame::MOVE_CONFIRM, GameManager->Move(GameManager::Hud()->SelectedList()));
    return true;
}

void MoveConfirmCommand::CheckFetchedDataIsRelevantResponse(const GameCore::GameData& snapshot) {
    const GameCore::GameRunDto& run = GameManager->CurrentGameRunDto;
    if (GameManager->lastGameRunDto.move_index < run.move_index || !run.incorrect_word.isEmpty())
        OnResponse(snapshot);
}

void MoveConfirmCommand::OnResponse(const GameCore::GameData& /*message*/) {
    Settle();
}

} // namespace Tessaron::Manager::Commands
