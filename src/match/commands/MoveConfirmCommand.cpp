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
    // A word refused earlier in the turn stays in the run until one is accepted.
    const GameCore::GameRunDto& run = snapshot.gameRunDto;
    const bool refused = !run.incorrect_word.isEmpty() && run.incorrect_word != sentOn.incorrect_word;
    // A word that never left cannot have moved the game on: its turn ended without it, as the state tells.
    const bool movedOn = sentOn.move_index < run.move_index && GameManager->MoveEverSent();
    if (movedOn || refused)
        Respond(snapshot);
}

void MoveConfirmCommand::OnResponse(const GameCore::GameData& /*message*/) {
    Settle();
}

} // namespace Tessaron::Manager::Commands
