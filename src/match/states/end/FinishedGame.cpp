/*
 * Supplies the win and lose effects and the reward figures for the closing sequence of the base
 * class. Before the rewards reach the result page they can be cut twice: a friendly match past the
 * allowed count loses all of them, and a defeat by leaving loses its xp. Only the friendly path
 * asks the server, so only that path can wait.
 */
#include "match/states/end/FinishedGame.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/effects/ParticleManager.h"
#include "foundation/log/Log.h"
#include "foundation/ui/UIManager.h"
#include "match/GameManager.h"
#include "match/board/BoardController.h"
#include "match/hud/HudPage.h"
#include "match/result/ResultPopUp.h"
#include "server/config/GameConfigs.h"
#include "server/legacy/DefaultKeys.h"
#include "server/legacy/ServerManager.h"

namespace Tessaron::Manager {

namespace {

void ToppleCastle(bool win) {
    GameManager::BoardController()->TurnOffOnBase(win ? InGame::ItemState::Base1 : InGame::ItemState::Base2, false);
    GameManager::Hud()->EndGameBaseAnim(win);
    AudioManager::Instance()->StopMusic();
}

} // namespace

void FinishedGame::Enter() {
    AbstractFinishedGameState::Enter();
    Log::Information("State changed to : FinishedGame");
}

void FinishedGame::WinEffects() {
    // Passed as a callback, which ties the sound, the explosion and the castle to the wave rather
    // than to the pauses in EndGame.
    GameManager::BoardController()->WaveEffect(true, Guard([] {
                                                   PlaySFX(SFX::WinMatch);
                                                   ParticleManager::Instance()->RedExplosion();
                                                   ToppleCastle(true);
                                                   ParticleManager::Instance()->PlayWinEffect(0);
                                               }));
}

void FinishedGame::LoseEffects() {
    GameManager::BoardController()->WaveEffect(false, Guard([] {
                                                   PlaySFX(SFX::LoseMatch);
                                                   ParticleManager::Instance()->BlueExplosion();
                                                   ToppleCastle(false);
                                               }));
}

void FinishedGame::WinParticle() {
    ParticleManager::Instance()->WinGame();
}

void FinishedGame::LoseParticle() {
    ParticleManager::Instance()->LoseGame();
}

Task<> FinishedGame::EndGameType(Rewards rewards) {
    if (match.type == GameType::Friendly)
        co_await EndFriendlyGame(rewards);
    else
        EndNormalGame(rewards);
}

Task<> FinishedGame::EndFriendlyGame(Rewards rewards) const {
    // Past the limit every figure becomes 0, for a winner as well.
    if (co_await IsPastFriendlyLimit())
        rewards = {};
    EndNormalGame(rewards);
}

void FinishedGame::EndNormalGame(Rewards rewards) const {
    // A loser due 10 coins and 5 xp who left the match keeps the 10 coins and gets 0 xp.
    if (LostByLeaving())
        rewards.xp = 0;
    UI::UIManager::Instance()->ResultPopUp->SetData(rewards.cups, rewards.coins, rewards.xp);
}

bool FinishedGame::LostByLeaving() const {
    const FinishType finishType = match.run.finishType;
    // The finish type alone is not enough: a winner keeps the xp even when the run ended with one
    // of these two.
    return !HasWon() && (finishType == FinishType::UserExit || finishType == FinishType::AppExit);
}

Task<bool> FinishedGame::IsPastFriendlyLimit() {
    // Stays empty until the server answers or the request fails. If it is still empty when the
    // wait gives up, the rewards stand.
    std::optional<bool> pastLimit;
    // A reply can come after the wait has given up, and the callbacks refer to pastLimit. They are
    // therefore tied to this scope, which is declared after pastLimit and so is destroyed before
    // it.
    Scope request;
    const auto onReply = [&pastLimit](const Json& reply) {
        // Reaching the maximum already counts: with a maximum of 10, a reply of 10 is past the
        // limit and 9 is not.
        pastLimit = reply.At(Server::DefaultKeys::results).ToInt() >= GameConfigs::Instance()->MaxFriendlyMatchCount;
    };
    Server::ServerManager::Instance()->CommandGetFriendlyMatchCount(
        {request.Guard(onReply), request.Guard([&pastLimit] { pastLimit = false; })});
    co_await WaitBriefly([&pastLimit] { return pastLimit.has_value(); });
    co_return pastLimit.value_or(false);
}

} // namespace Tessaron::Manager
