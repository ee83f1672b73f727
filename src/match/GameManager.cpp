#include "match/GameManager.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/ui/UIManager.h"
#include "home/menu/MainMenuPage.h"
#include "match/hud/HudPage.h"
#include "match/states/AbstractRunningGameState.h"
#include "match/states/StateFactory.h"
#include "match/states/WaitForReady.h"
#include "platform/scene/Input.h"
#include "server/config/ConfigManager.h"
#include "server/socket/ServerComunnicator.h"
#include "server/socket/StompFrame.h"

namespace Tessaron {

using GameEventListner::StateFactory;
using Service::Profile::ProfileService;

void GameManager::OnCreated() {
    gameState = std::make_shared<Manager::AbstractState>(this);
    Input::Get().onBack.Add(this, [this] { OnBackKey(); });
}

void GameManager::AfterLoadComplete() {
    refreshBoardData.mRate = pollSeconds;
    checkInternetConnection.mCheckRate = connectionTestSeconds;
    checkInternetConnection.Init(this);
    playerUserId = ProfileService::Instance()->UserId();
}

void GameManager::Update() {
    if (IsLive()) {
        refreshBoardData.Update();
        checkInternetConnection.Update();
    }
    CheckSocket();
}

void GameManager::OnBackKey() {
    // A match given up and left may still run out of sight, and the back key then belongs to the menu.
    // Asked without building the match screen, which a back key on the splash or the menu must not do.
    const auto* hub = UI::UIManager::Instance();
    if (hub->InMatch() && !hub->HistoryPopUp.IsShowing())
        State()->ExitGame();
}

void GameManager::SetGameData(const GameCore::GameRunDto& run, Tessaron::GameType type) {
    LeaveMatch();
    GameType = type;
    SetGameMode(GameMode::API);
    GameConfigData = Server::ConfigManager::Instance()->GameConfigDataDictionary.At(type);
    CurrentCoin = ProfileService::Instance()->GetCoins();
    CurrentGameRunDto = run;
    lastGameRunDto = {};
}

void GameManager::SetPlayerData(const UI::HudPlayerData& rival) {
    rivalInfo = rival;
    const auto* profile = ProfileService::Instance();
    const UI::HudPlayerData own{.PName = profile->GetDisplayName(),
                                .PLevel = profile->GetUserLevel(),
                                .avatarName = profile->GetAvatarName(),
                                .PTimeOutCount = OwnPlayer().timeoutCount};
    Hud()->SetPlayer(own, rival);
}

void GameManager::StartGame() {
    EndConnection();
    _paidFor = OwnPlayer();
    StateFactory::Instance()->Reset();
    SetState(StateFactory::GetWaitForReadyState());
    _match.Run(OpenFirstConnection());
}

void GameManager::QueueStartGame() {
    FrameLoop::Post(Guard([this] { StartGame(); }));
}

void GameManager::ResetData() {
    LeaveMatch();
    ResetHUD();
}

void GameManager::LeaveMatch() {
    // A match given up on a lost line may still run out of sight, testing the line every second.
    if (IsLive())
        EndMatchLeftBehind();
    else
        EndConnection();
}

void GameManager::SetState(std::shared_ptr<Manager::GameState> state) {
    State()->Exit();
    gameState = state ? std::move(state) : std::make_shared<Manager::AbstractState>(this);
    State()->Enter();
}

bool GameManager::IsLive() const {
    return IsIn<Manager::AbstractRunningGameState>() || IsIn<Manager::WaitForReady>();
}

void GameManager::GetHint() {
    State()->GetHint();
}

void GameManager::ResetTimer() {
    State()->GetResetTime();
}

void GameManager::DefenceCastle() {
    State()->DefenceCastle();
}

void GameManager::TimeOut() {
    State()->TimeOut();
}

void GameManager::MoveConfirm(const Cells& cells) {
    State()->MoveConfirm(cells);
}

void GameManager::MoveProgress(const Cells& cells) {
    State()->MoveProgress(cells);
}

void GameManager::RemoveAllAnswers(const Cells& cells) {
    SendToWebSocket(StompFrame::MOVE_PROGRESS, Move(cells));
}

void GameManager::SendEmoji(const QString& code) {
    State()->SendEmoji(code);
}

void GameManager::GiveUp() {
    if (!IsLive())
        return;
    Hud()->TurnOnOffBlockPage(true);
    // Owed until the server ends the match: a line that died unnoticed loses the exit, and a reopened one sends it
    // again. While one waits for its answer, a second says nothing new.
    if (Server::Socket::ServerComunnicator::Instance()->IsOpen()) {
        if (!std::exchange(_exitOwed, true))
            SendToWebSocket(StompFrame::FAST_EXIT, Move());
        return;
    }
    _exitOwed = true;
    // Nothing else that waits for the line is wanted once the player has left.
    _line.Clear();
    // The player must not be held here, but the result is the server's to give: the match goes on out of sight.
    Hud()->Hide();
    UI::UIManager::Instance()->mainMenuPage->ShowHomePage();
}

bool GameManager::BlockTile() const {
    return State()->BlockTile();
}

bool GameManager::RefusesWhileBlocked() const {
    if (!BlockTile())
        return false;
    State()->SayWhyBlocked();
    return true;
}

bool GameManager::TimerBlocked() const {
    return State()->TimerBlocked();
}

bool GameManager::IsPlayerTurn() const {
    const GameCore::PlayerData* own = CurrentGameRunDto.FindPlayer(playerUserId);
    return own && own->turn;
}

bool GameManager::ImPlayer2() const {
    const GameCore::PlayerData* own = CurrentGameRunDto.FindPlayer(playerUserId);
    return own && own->SideIndex() == 1;
}

int GameManager::GetExpansionCount() const {
    const int ownSide = ImPlayer2() ? 2 : 1;
    return CurrentGameRunDto.GetNumberOfTile(ownSide) - lastGameRunDto.GetNumberOfTile(ownSide);
}

int GameManager::GetInvasionCount() const {
    const int rivalSide = ImPlayer2() ? 1 : 2;
    return lastGameRunDto.GetNumberOfTile(rivalSide) - CurrentGameRunDto.GetNumberOfTile(rivalSide);
}

} // namespace Tessaron
