#include "match/commands/TimeoutCommand.h"

#include "foundation/core/Wait.h"
#include "match/GameManager.h"
#include "match/hud/HudPage.h"
#include "server/socket/StompFrame.h"

namespace Tessaron::Manager::Commands {

bool TimeoutCommand::Execute() {
    GameManager::Hud()->ShowLoading(true);
    Run(SendAfterPause());
    return true;
}

Task<> TimeoutCommand::SendAfterPause() const {
    // The move of the turn that ran out, whichever turn it is after the pause.
    const MoveDto move = GameManager->Move();
    co_await Wait::OneSecondRealTime();
    GameManager->SendCommandOnSocket(StompFrame::TIME_OUT, move);
}

void TimeoutCommand::CheckFetchedDataIsRelevantResponse(const GameCore::GameData& snapshot) {
    AnswerIfGrown(&GameCore::PlayerData::timeoutCount, snapshot, "timeout");
}

void TimeoutCommand::OnResponse(const GameCore::GameData& /*message*/) {
    Settle();
    ForceToFinish();
}

} // namespace Tessaron::Manager::Commands
