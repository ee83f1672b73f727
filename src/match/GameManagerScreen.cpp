#include "foundation/audio/AudioManager.h"
#include "foundation/ui/UIManager.h"
#include "match/GameManager.h"
#include "match/board/BoardController.h"
#include "match/hud/HudPage.h"
#include "platform/animation/Animate.h"
#include "server/config/ConfigManager.h"

namespace Tessaron {

using Server::ConfigManager;

UI::HudPage* GameManager::Hud() {
    return UI::UIManager::Instance()->HudPage.get();
}

InGame::Controller::BoardController* GameManager::BoardController() {
    return Hud()->boardController;
}

QString GameManager::GameAndUserLine() const {
    return QString("G/U :  %1 / %2").arg(CurrentGameRunDto.id).arg(playerUserId);
}

void GameManager::SwapTurn() {
    auto* hud = Hud();
    hud->ShowLoading(false);
    hud->board->CheckHintButtonInteractable();
    hud->timerClass->CheckResetTimeButtonInteractable(false);
    hud->board->CheckShieldButton(false);
    hud->ResetAnswer();
    hud->TurnOnOffBlockPage(!IsPlayerTurn());
    hud->CheckTurn();
    if (CurrentGameRunDto.move_index > 0)
        FetchDataControl();
}

void GameManager::SetCurrencies(bool firstTime) {
    const int coins = ConfigManager::GetWinnerCoin(GameConfigData, CurrentGameRunDto.move_index);
    Hud()->SetGameInfo(coins, GameConfigData.winnerCup, firstTime);
}

void GameManager::SetHintPrice() {
    HintPrice = ConfigManager::HintPrice(GameConfigData, OwnPlayer().hintCount);
    Hud()->board->SetHintPrice(HintPrice);
}

void GameManager::SetTimerPrice() {
    ResetTimerPrice = ConfigManager::ResetTimePrice(GameConfigData, OwnPlayer().resetTimeCount);
    Hud()->timerClass->SetTimerPrice(ResetTimerPrice);
}

void GameManager::SetShieldPrice() {
    ShieldPrice = ConfigManager::ShieldPrice(GameConfigData, OwnPlayer().shieldCount);
    Hud()->board->SetShieldPrice(ShieldPrice);
}

void GameManager::SpendCoinsOnNewPurchases() {
    // One command runs at a time, so no count has grown by more than one, whatever number the server names.
    const GameCore::PlayerData before = std::exchange(_paidFor, OwnPlayer());
    if (before.hintCount < _paidFor.hintCount)
        SpendCoin(ConfigManager::HintPrice(GameConfigData, _paidFor.hintCount - 1));
    if (before.resetTimeCount < _paidFor.resetTimeCount)
        SpendCoin(ConfigManager::ResetTimePrice(GameConfigData, _paidFor.resetTimeCount - 1));
    if (before.shieldCount < _paidFor.shieldCount)
        SpendCoin(ConfigManager::ShieldPrice(GameConfigData, _paidFor.shieldCount - 1));
}

void GameManager::SpendCoin(int price) {
    // A first shield may cost more than the player has.
    CurrentCoin = std::max(0, CurrentCoin - price);
    PlaySFX(SFX::PayCoin);
    SetHintPrice();
    SetTimerPrice();
    SetShieldPrice();
}

void GameManager::PoorConnection(bool poor) {
    Hud()->PoorConnection(poor);
}

void GameManager::ResetHUD() {
    Hud()->ResetHud();
}

void GameManager::Shake() {
    Animate::Shake(BoardController());
}

} // namespace Tessaron
