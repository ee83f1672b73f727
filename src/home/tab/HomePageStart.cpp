/*
 * Carries a tap on play from the energy check to the matchmaking screen. Each step must let the
 * next one through: enough energy, an empty popup list, then a give-up popup or shield video if
 * one is due. Only then is the server asked for a new game. Its answer is loaded into GameManager
 * before the energy animation runs, and the screens change in that animation's callback.
 */
#include "home/tab/HomePage.h"

#include "accounts/pages/WarningPopUp.h"
#include "accounts/profile/ProfileService.h"
#include "challenges/ChallengeManager.h"
#include "challenges/popups/ChallengeGiveUpPopup.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/log/Log.h"
#include "foundation/ui/UIManager.h"
#include "home/menu/MainMenuPage.h"
#include "match/GameManager.h"
#include "match/hud/VideoPopUp.h"
#include "match/matchmaking/MatchMakingPopUp.h"
#include "platform/Preferences.h"
#include "platform/core/Checked.h"
#include "server/config/ConfigManager.h"
#include "server/legacy/ReplyTo.h"
#include "shop/energy/EnergyPopUp.h"
#include "shop/energy/EnergySystemManager.h"

namespace Tessaron::UI {

using Service::Profile::ProfileService;

namespace {

constexpr int RandomMatch = 3;
constexpr auto ShieldTutorial = "ShieldTutorial";

EnergySystemManager* EnergyMeter() {
    return MainMenuPage::Instance()->energySystemManager;
}

// Only the key's presence counts, not its value. With a shieldUnlockLevel of 4, index 3 gives
// false and index 4 gives true until the key is stored.
bool IsShieldVideoDue() {
    const auto& settings = Server::ConfigManager::Instance()->GameConfigDataDictionary.At(GameType::Normal);
    return ProfileService::Instance()->GetUserLevelZeroIndex() >= settings.shieldUnlockLevel &&
           !Platform::Preferences::Get().HasKey(ShieldTutorial);
}

// Speaks up only for a run with exactly one player whose id is not the own one. The size test also
// keeps front() off an empty list. The start goes on either way.
void WarnOfChangedUser(const GameCore::GameRunDto& run) {
    const int ownId = ProfileService::Instance()->UserId();
    if (run.players.size() != 1 || run.players.front().userId == ownId)
        return;
    Log::Warning("user id Changed !!!!!");
    UIManager::Instance()->WarningPopUp->Show("MatchMaking", TextOf(ownId), TextOf(run.players.front().userId));
}

} // namespace

void HomePage::StartEffect() {
    if (!EnergyMeter()->CanPlay()) {
        EnergyPopUp* shop = UIManager::Instance()->EnergyPopUp.get();
        shop->Show();
        shop->ShowFrom(false);
        return;
    }
    PlayClick();
    StartGame();
}

void HomePage::StartGame() {
    if (!UIManager::Instance()->IsEmptyList())
        return;
    UIManager::Instance()->mLoadingPopUp->Hide();
    StartMatchMaking();
}

void HomePage::StartMatchMaking() {
    const UIManager* hub = UIManager::Instance();
    const Action goOn = [this] { Run(ShowMatchMakingPage()); };
    // The failed subscription goes first. If the video is due as well, its key stays unwritten and
    // a later start shows it.
    if (Challenge::ChallengeManager::Instance()->HasSubscriptionWithFailedStatus()) {
        hub->ChallengeGiveUpPopup->Setup();
        hub->ChallengeGiveUpPopup->OnHideAction = goOn;
    } else if (IsShieldVideoDue()) {
        hub->videoPopUp->ShowPowerUpTutorial(goOn);
        Platform::Preferences::Get().SetString(ShieldTutorial, ShieldTutorial);
    } else {
        goOn();
    }
}

Task<> HomePage::ShowMatchMakingPage() {
    UIManager* hub = UIManager::Instance();
    // Lives until the coroutine ends, so every early co_return takes the loading popup down too.
    const auto busy = hub->mLoadingPopUp->ShowWhileInScope();
    const auto reply = co_await Server::ReplyTo(&Server::ServerManager::CommandStartNewGame, RandomMatch);
    if (!reply)
        co_return;
    if (Server::ErrorCodeOf(*reply) != 0) {
        hub->GameLocked();
        co_return;
    }
    try {
        OnGameStarted(reply->At(Server::DefaultKeys::results).Unwrapped());
    } catch (const JsonError& error) {
        Log::Warning("Cannot read the new game: {Error}", error);
        hub->CommonError();
    }
}

void HomePage::OnGameStarted(const Json& results) {
    const UIManager* hub = UIManager::Instance();
    MatchMakingPopUp* matchMaking = hub->matchMakingPopUp.get();
    // All reading from results happens before SetGameData, so a JsonError leaves the previous
    // match untouched.
    const auto run = FromJson<GameCore::GameRunDto>(results);
    matchMaking->mGameId = matchMaking->mGameStart = results.At("id").ToInt();
    // Leaves any match still running before it takes the new run.
    GameManager::Instance()->SetGameData(run, GameType::Normal);
    matchMaking->canStartGame = true;
    WarnOfChangedUser(run);

    // A second tap while the energy flies would pay for another game.
    body->setEnabled(false);
    EnergyMeter()->ShowEnergyAnimation([this, hub, matchMaking] {
        body->setEnabled(true);
        matchMaking->FinishHiding();
        matchMaking->Show();
        hub->FriendlyMatchRequestPopUp.base->Hide();
        hub->mainMenuPage->Hide();
    });
}

} // namespace Tessaron::UI
