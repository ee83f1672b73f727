/*
 * Requests a shield after a chain of checks: purchase, coins, number of shields, shield already
 * standing, and move index. Only a request that passes them all reaches the socket. The answer is
 * looked for in shieldCount, and the first one writes the preference that makes later shields
 * subject to the coin check.
 */
#include "match/commands/ShieldCommand.h"

#include "foundation/ui/UIManager.h"
#include "match/GameManager.h"
#include "match/board/BoardController.h"
#include "platform/Preferences.h"
#include "server/errors/BusinessException.h"
#include "server/socket/StompFrame.h"

namespace Tessaron::Manager::Commands {

namespace {

/// Each player has had a turn by then.
constexpr int FirstShieldMove = 2;

} // namespace

bool ShieldCommand::FirstTimeUsed() {
    return Platform::Preferences::Get().HasKey(FirstTimeUsedKey);
}

bool ShieldCommand::Execute() {
    // Before the checks, which would judge a run that may be out of date.
    if (GameManager->RefusesPurchase())
        return false;
    if (FirstTimeUsed())
        RequireCoins(GameManager->ShieldPrice);
    // One shield is allowed per price: with three prices, a shieldCount of 2 passes and 3 throws.
    const int limit = static_cast<int>(GameManager->GameConfigData.shieldPrices.size());
    if (GameManager->OwnPlayer().shieldCount >= limit)
        throw Exceptions::LimitExceededException(limit, "ERROR_GAME_SHIELD_LIMIT_EXCEEDED");

    if (GameManager::BoardController()->ShieldAbilityAvailable()) {
        UI::UIManager::Instance()->YourCastleIsSafe();
        return false;
    }
    if (GameManager->CurrentGameRunDto.move_index < FirstShieldMove) {
        UI::UIManager::Instance()->IllegalRequest();
        return false;
    }
    GameManager->SendCommandOnSocket(StompFrame::SHIELD, GameManager->Move());
    return true;
}

void ShieldCommand::CheckFetchedDataIsRelevantResponse(const GameCore::GameData& snapshot) {
    AnswerIfGrown(&GameCore::PlayerData::shieldCount, snapshot, "shieldResponse");
}

void ShieldCommand::OnResponse(const GameCore::GameData& /*message*/) {
    Settle();
    // Written on the answer and not on the send, so a request that gets none does not use up the
    // free shield.
    if (!FirstTimeUsed())
        Platform::Preferences::Get().SetInt(FirstTimeUsedKey, 1);
}

} // namespace Tessaron::Manager::Commands
