/*
 * Sends a paid request for a timer reset once the purchase and price checks are behind it, then
 * looks for the answer in the player's resetTimeCount in later snapshots.
 */
#include "match/commands/ResetTimeCommand.h"

#include "match/GameManager.h"
#include "match/hud/HudPage.h"
#include "server/socket/StompFrame.h"

namespace Tessaron::Manager::Commands {

bool ResetTimeCommand::Execute() {
    if (GameManager->RefusesPurchase())
        return false;
    RequireCoins(GameManager->ResetTimerPrice);
    GameManager->SendCommandOnSocket(StompFrame::RESET_TIME, GameManager->Move());
    // Comes after the checks, so a refused purchase leaves the loading sign as it was.
    GameManager::Hud()->ShowLoading(true);
    return true;
}

void ResetTimeCommand::CheckFetchedDataIsRelevantResponse(const GameCore::GameData& snapshot) {
    AnswerIfGrown(&GameCore::PlayerData::resetTimeCount, snapshot, "reset time");
}

void ResetTimeCommand::OnResponse(const GameCore::GameData& /*message*/) {
    Settle();
    ForceToFinish();
}

} // namespace Tessaron::Manager::Commands
