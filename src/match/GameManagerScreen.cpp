/*
 * Passes the state of the run on to the HUD page: whose turn it is, the prize, the prices of the
 * aids and the state of the connection. A price setter looks its price up by how often the player
 * has bought that aid, stores it and shows it. SpendCoinsOnNewPurchases compares the player's
 * counts with those already paid for and charges each new purchase through SpendCoin, which then
 * sets all three prices again.
 */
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

QString GameManager::GameAndUserLine(int gameId, int userId) {
    return QString("G/U :  %1 / %2").arg(gameId).arg(userId);
}

void GameManager::SwapTurn() {
    auto* hud = Hud();
    hud->ShowLoading(false);
    hud->board->CheckHintButtonInteractable();
    hud->timerClass->CheckResetTimeButtonInteractable(false);
    hud->board->CheckShieldButton(false);
    hud->ResetAnswer();
    // The block page is on exactly while it is not the player's turn.
    hud->TurnOnOffBlockPage(!IsPlayerTurn());
    hud->CheckTurn();
    if (CurrentGameRunDto.move_index > 0)
        FetchDataControl();
}

// The coins depend on the move index of the run, while the cup comes straight from the
// configuration.
void GameManager::SetCurrencies(bool firstTime) {
    const int coins = ConfigManager::GetWinnerCoin(GameConfigData, CurrentGameRunDto.move_index);
    Hud()->SetGameInfo(coins, GameConfigData.winnerCup, firstTime);
}

// An empty price list means that the aid is not sold. Its setter then returns early, and both the
// stored and the shown price stay as they were.
bool GameManager::Offers(const std::vector<int>& prices) {
    return !prices.empty();
}

void GameManager::SetHintPrice() {
    if (!Offers(GameConfigData.hintPrices))
        return;
    HintPrice = ConfigManager::HintPrice(GameConfigData, OwnPlayer().hintCount);
    Hud()->board->SetHintPrice(HintPrice);
}

void GameManager::SetTimerPrice() {
    if (!Offers(GameConfigData.resetTimePrices))
        return;
    ResetTimerPrice = ConfigManager::ResetTimePrice(GameConfigData, OwnPlayer().resetTimeCount);
    Hud()->timerClass->SetTimerPrice(ResetTimerPrice);
}

void GameManager::SetShieldPrice() {
    if (!Offers(GameConfigData.shieldPrices))
        return;
    ShieldPrice = ConfigManager::ShieldPrice(GameConfigData, OwnPlayer().shieldCount);
    Hud()->board->SetShieldPrice(ShieldPrice);
}

// The new counts are stored before anything is charged, so a second call with the same player data
// finds no growth and charges nothing.
void GameManager::SpendCoinsOnNewPurchases() {
    // One command runs at a time, so no count has grown by more than one, whatever number the server names.
    const GameCore::PlayerData before = std::exchange(_paidFor, OwnPlayer());
    using Lookup = int (*)(const Config::Model::GameConfigData&, int);
    // The price goes by the count before the purchase, as the price on the button did: going from
    // 2 hints to 3 costs the price looked up for 2.
    const auto spend = [this](const std::vector<int>& prices, Lookup price, int countBefore, int count) {
        if (countBefore < count && Offers(prices))
            SpendCoin(price(GameConfigData, count - 1));
    };
    spend(GameConfigData.hintPrices, &ConfigManager::HintPrice, before.hintCount, _paidFor.hintCount);
    spend(GameConfigData.resetTimePrices, &ConfigManager::ResetTimePrice, before.resetTimeCount,
          _paidFor.resetTimeCount);
    spend(GameConfigData.shieldPrices, &ConfigManager::ShieldPrice, before.shieldCount, _paidFor.shieldCount);
}

void GameManager::SpendCoin(int price) {
    // A first shield may cost more than the player has.
    CurrentCoin = std::max(0, CurrentCoin - price);
    PlaySFX(SFX::PayCoin);
    // The counts behind these prices may just have grown, so the next purchase can cost something
    // else.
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
