/*
 * Connects the turn countdown to a match. SetTimer arms the base timer, CountDown advances it and
 * reports its single expiry to GameManager, and the reset-time button asks GameManager for a timer
 * reset. That button has a cool-down, kept in coolDowned, during which turn changes leave it off.
 */
#include "match/hud/parts/TimerClass.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/core/ActionScheduler.h"
#include "foundation/log/Log.h"
#include "foundation/ui/UIManager.h"
#include "match/GameManager.h"
#include "match/words/HistoryPopUp.h"
#include "server/errors/BusinessException.h"

namespace Tessaron::UI::Hud {

void TimerClass::Initialize() {
    extraTimeBtn->onClick.Set(this, [this] { ExtraTime(); });
    extraTimeBtn->SetActive(GameManager::Offers(GameManager::Instance()->GameConfigData.resetTimePrices));
    mHistoryBtn->onClick.Set(this, History);
    SetTimerState(GameManager::Instance()->IsPlayerTurn());
    CheckResetTimeButtonInteractable();
}

void TimerClass::SetTimer(int seconds) {
    Restart(seconds, GameManager::Instance()->IsPlayerTurn());
}

void TimerClass::CountDown() {
    auto* game = GameManager::Instance();
    // TimerBlocked is tested first, so while it holds, Tick is not called and the remaining time
    // stands still.
    if (game->TimerBlocked() || !Tick(game->IsPlayerTurn()))
        return;
    Log::Information("Client call Time Out !!!");
    game->TimeOut();
}

void TimerClass::CheckResetTimeButtonInteractable(bool forceOff) const {
    if (coolDowned)
        extraTimeBtn->SetUsable(!forceOff && GameManager::Instance()->IsPlayerTurn());
}

void TimerClass::ExtraTime() {
    auto* game = GameManager::Instance();
    // A tap held back is told, and leaves the button free for when it can go.
    if (!game->IsPlayerTurn() || game->RefusesWhileBlocked())
        return;
    // The lock comes before the purchase, so a quick second tap finds the button off; running out
    // of coins does not shorten the wait.
    extraTimeBtn->SetUsable(false);
    coolDowned = false;
    const auto endCoolDown = [this] {
        // Set before the check, which does nothing while coolDowned is false.
        coolDowned = true;
        CheckResetTimeButtonInteractable();
    };
    ActionScheduler::Instance()->CallAction(endCoolDown, PowerUpButton::CoolDownSeconds, false);

    PlayClick();
    try {
        game->ResetTimer();
    } catch (const Exceptions::InsufficientCoinException&) {
        UIManager::Instance()->NeedCoin();
    }
}

void TimerClass::History() {
    const auto& run = GameManager::Instance()->CurrentGameRunDto;
    if (run.IsFinished())
        return;
    PlayClick();
    UIManager::Instance()->HistoryPopUp->Show(run.id);
}

} // namespace Tessaron::UI::Hud
