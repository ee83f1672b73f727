/*
 * Carries a command from its creation to its answer, its loss, or a snapshot that proves its
 * effect; each of these ways releases the move.
 */
#include "match/commands/Command.h"

#include "foundation/log/Log.h"
#include "match/GameManager.h"
#include "match/hud/HudPage.h"
#include "server/errors/BusinessException.h"

namespace Tessaron::Manager::Commands {

Command::Command(Tessaron::GameManager* controller) : GameManager(controller), sentOn(controller->CurrentGameRunDto) {}

void Command::Respond(const GameCore::GameData& message) {
    Heard();
    OnResponse(message);
}

void Command::Heard() {
    // Only Settle ends the progress; until then AwaitsAnswer is already false while InProgress
    // stays true.
    _heard = true;
    GameManager->ReleaseMove();
}

void Command::Abandon() {
    GameManager->ReleaseMove();
    EndScope();
    Settle();
    ForceToFinish();
}

void Command::ForceToFinish() {
    GameManager::Hud()->ShowLoading(false);
}

void Command::RequireCoins(int price) const {
    if (GameManager->CurrentCoin < price)
        throw Exceptions::InsufficientCoinException();
}

void Command::AnswerIfGrown(Counter counter, const GameCore::GameData& snapshot, const QString& logName) {
    const auto countIn = [&](const GameCore::GameRunDto& run) {
        const GameCore::PlayerData* own = run.FindPlayer(GameManager->playerUserId);
        return own ? own->*counter : 0;
    };
    // With a count of 1 at sending, a snapshot that shows 2 is taken for the answer, while one
    // that still shows 1 leaves the command waiting. A player missing from a run counts as 0.
    if (countIn(sentOn) >= countIn(snapshot.gameRunDto))
        return;
    Log::Debug("fetch data is detected as " + logName);
    Respond(snapshot);
}

} // namespace Tessaron::Manager::Commands
