#include "match/GameManager.h"

namespace Tessaron {

void GameManager::AfterLoadComplete() {}

void GameManager::SetGameData(const GameCore::GameRunDto&, Tessaron::GameType) {}

void GameManager::SetPlayerData(const UI::HudPlayerData&) {}

void GameManager::StartGame() {}

void GameManager::QueueStartGame() {}

void GameManager::ResetData() {}

void GameManager::GetHint() {}

void GameManager::ResetTimer() {}

void GameManager::DefenceCastle() {}

void GameManager::TimeOut() {}

void GameManager::MoveConfirm(const Cells&) {}

void GameManager::MoveProgress(const Cells&) {}

void GameManager::RemoveAllAnswers(const Cells&) {}

void GameManager::SendEmoji(const QString&) {}

void GameManager::GiveUp() {}

bool GameManager::BlockTile() const {
    return {};
}

bool GameManager::TimerBlocked() const {
    return {};
}

bool GameManager::IsPlayerTurn() const {
    return {};
}

bool GameManager::ImPlayer2() const {
    return {};
}

int GameManager::GetExpansionCount() const {
    return {};
}

int GameManager::GetInvasionCount() const {
    return {};
}

void GameManager::SetState(std::shared_ptr<Manager::GameState>) {}

UI::HudPage* GameManager::Hud() {
    return {};
}

InGame::Controller::BoardController* GameManager::BoardController() {
    return {};
}

void GameManager::SwapTurn() {}

void GameManager::SetCurrencies(bool) {}

void GameManager::SetHintPrice() {}

void GameManager::SetTimerPrice() {}

void GameManager::SetShieldPrice() {}

void GameManager::SpendCoinsOnNewPurchases() {}

void GameManager::PoorConnection(bool) {}

void GameManager::ResetHUD() {}

void GameManager::Shake() {}

MoveDto GameManager::Move(Cells, bool) const {
    return {};
}

void GameManager::SendCommandOnSocket(const QString&, const MoveDto&, bool) {}

void GameManager::FetchDataControl() {}

void GameManager::ForceRefresh() {}

void GameManager::OnReceivedMessageFromWebSocket(const Json&) {}

bool GameManager::CanRetrySocket() const {
    return {};
}

void GameManager::SetGameMode(GameMode) {}

void GameManager::OnCreated() {}

void GameManager::Update() {}

void GameManager::OnBackKey() {}

bool GameManager::IsLive() const {
    return {};
}

void GameManager::SendNext() {}

bool GameManager::Adopt(GameCore::GameData&) {
    return {};
}

void GameManager::Deliver(const GameCore::GameData&) {}

void GameManager::CheckSocket() {}

void GameManager::OnSocketOpened() {}

void GameManager::OnSocketRetrying() {}

void GameManager::EndConnection() {}

} // namespace Tessaron
