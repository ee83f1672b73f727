/*
 * Plays the closing sequence of a match and leads from the board to the result page. Enter starts
 * EndGame, which runs effects, page filling, particles, analytics and rewards in a fixed order
 * with pauses between them, calling virtual hooks where the kinds of ending differ. The steps read
 * the match from a copy made in the constructor, since the controller's own data is reset at the
 * end and may change sooner. ExitFromHud comes last and gives the profile reload a limited time
 * before the page shows.
 */
#include "match/states/end/AbstractFinishedGameState.h"

#include "accounts/profile/Profile.h"
#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/core/ActionScheduler.h"
#include "foundation/core/Wait.h"
#include "foundation/log/Log.h"
#include "foundation/ui/UIManager.h"
#include "home/menu/MainMenuPage.h"
#include "match/GameManager.h"
#include "match/board/BoardController.h"
#include "match/hud/HudPage.h"
#include "match/result/ResultPopUp.h"
#include "match/states/StateFactory.h"
#include "match/words/HistoryPopUp.h"
#include "server/config/ConfigManager.h"

namespace Tessaron::Manager {

using Server::Analytics;
using UI::UIManager;

namespace {

constexpr double ServerPatience = 5;
constexpr qint64 MillisecondsPerSecond = 1000;

Task<> ReloadProfile() {
    // An error ends here, so a failed reload counts as finished just like a successful one.
    // ExitFromHud watches only whether the routine is still running.
    try {
        co_await Profile::Instance()->GetUserData();
    } catch (const Error& error) {
        Log::Warning("The profile was not reloaded after the match: {Reason}", error);
    }
}

} // namespace

// Copies the match while the controller still holds it, so the state has to be built before the
// controller's data is reset or replaced.
AbstractFinishedGameState::AbstractFinishedGameState(GameManager* controller)
    : AbstractState(controller), match{.run = controller->CurrentGameRunDto,
                                       .type = controller->GameType,
                                       .settings = controller->GameConfigData,
                                       .rivalUserId = controller->rivalUserId,
                                       .rival = controller->rivalInfo} {}

void AbstractFinishedGameState::Enter() {
    Run(EndGame());
    // The sequence runs on by itself; dropping the turn states here makes the next match start
    // with new ones.
    GameEventListner::StateFactory::Instance()->Reset();
}

bool AbstractFinishedGameState::HasWon() const {
    const GameCore::PlayerData* own = match.run.FindPlayer(gameManager->playerUserId);
    // A player who is missing from the run counts as not having won and takes the losing branches.
    return own && own->won;
}

Task<> AbstractFinishedGameState::WaitBriefly(std::function<bool()> isDone) {
    // Begun at 100, the wait ends once the clock passes 105, even if isDone still says false.
    // Nothing tells the caller which of the two ended it, so the caller has to check its own
    // condition afterwards.
    const double deadline = Time::Now(TimeKind::Real) + ServerPatience;
    co_await WaitUntil([&] { return isDone() || Time::Now(TimeKind::Real) > deadline; });
}

Task<> AbstractFinishedGameState::EndGame() {
    Log::Information("End Game");
    co_await Wait::OneSecond();

    if (HasWon())
        WinEffects();
    else
        LoseEffects();
    co_await Wait::OneSecond();

    CloseOpenPages();
    // The page is filled here but not shown until ExitFromHud, after the remaining pauses.
    FillPlayers();
    co_await Wait::OnePointFiveSecond();

    if (HasWon())
        WinParticle();
    else
        LoseParticle();
    SendEndAnalytics();
    co_await Wait::OneSecond();

    // Awaited before leaving the HUD, so that the reward figures are on the page before it is
    // shown.
    co_await EndGameType(EarnedRewards());
    co_await ExitFromHud();
}

void AbstractFinishedGameState::CloseOpenPages() {
    auto* hub = UIManager::Instance();
    if (hub->HistoryPopUp.IsShowing())
        hub->HistoryPopUp->Hide();
    if (hub->popUp->IsShowing())
        hub->popUp->Hide();
    GameManager::Hud()->ShowLoading(false);
}

void AbstractFinishedGameState::FillPlayers() const {
    const auto* profile = Service::Profile::ProfileService::Instance();
    const UI::HudPlayerData& rival = match.rival;
    auto* page = UIManager::Instance()->ResultPopUp.get();
    // A match that never began has not named its rival to the page yet.
    page->SetRivalID(TextOf(match.rivalUserId));
    page->SetPlayers({profile->GetAvatarName(), profile->GetDisplayName(), profile->GetUserLevelZeroIndex()},
                     {rival.avatarName, rival.PName, rival.PLevel}, HasWon(),
                     {.gameId = match.run.id,
                      .userId = gameManager->playerUserId,
                      .type = match.type,
                      .winMessage = match.settings.winMessage,
                      .loseMessage = match.settings.loseMessage});
}

AbstractFinishedGameState::Rewards AbstractFinishedGameState::EarnedRewards() const {
    const Config::Model::GameConfigData& settings = match.settings;
    // A loser's amounts come straight from the settings, while a winner's coins also depend on the
    // run's move_index.
    if (!HasWon())
        return {.cups = settings.loserCup, .coins = settings.loserCoins, .xp = settings.loserXp};
    return {.cups = settings.winnerCup,
            .coins = Server::ConfigManager::GetWinnerCoin(settings, match.run.move_index),
            .xp = settings.winnerXp};
}

void AbstractFinishedGameState::SendEndAnalytics() const {
    const GameCore::GameRunDto& run = match.run;
    const auto hintsOf = [&run](int userId) {
        // A player who is not in the run reports 0 hints, so the event keeps its full set of
        // parameters.
        const GameCore::PlayerData* player = run.FindPlayer(userId);
        return TextOf(player ? player->hintCount : 0);
    };
    // The duration goes out in seconds: timestamps 90,000 milliseconds apart are sent as 90.
    const TextMap parameters{
        {Analytics::TotalTimes, TextOf((run.end_timestamp - run.start_timestamp) / MillisecondsPerSecond)},
        {Analytics::TotalTurns, TextOf(run.move_index)},
        {Analytics::PlayerHintsUsed, hintsOf(gameManager->playerUserId)},
        {Analytics::OpponentHintUsed, hintsOf(match.rivalUserId)}};
    const bool friendly = match.type == GameType::Friendly;
    AnalyticsManager::Instance()->SendEvent(friendly ? Analytics::FriendlyGameFinish : Analytics::PVPGameFinish,
                                            parameters);
    AnalyticsManager::Instance()->SendMetrixEvent(Analytics::GameFinished, parameters);
}

Task<> AbstractFinishedGameState::ExitFromHud() {
    GameManager::Hud()->TurnOnOffBlockPage(true);
    // Not ours, so that a slow reload still reaches the menu.
    const Routine reload = ActionScheduler::Instance()->RunRoutine(ReloadProfile());
    // A reload that ends sooner lets the page show at once; a slower one holds it back only up to
    // the limit in WaitBriefly.
    co_await WaitBriefly([reload] { return !reload.IsRunning(); });

    auto* hub = UIManager::Instance();
    // A player who gave up with the line down went on to the menu, and the result comes over it, unless they are
    // already looking for the next match: its screen would come up over this result, which then held the back key.
    if (!hub->HudPage.IsShowing() && (hub->matchMakingPopUp.IsShowing() || hub->FriendlyMatchMakingPopUp.IsShowing())) {
        // This result is never shown, but the tiles and the controller's data are cleared as on
        // the normal path.
        GameManager::BoardController()->ResetTiles();
        gameManager->ResetData();
        co_return;
    }
    if (hub->mainMenuPage.IsShowing())
        hub->mainMenuPage->Hide();
    auto* page = hub->ResultPopUp.get();
    page->Show();
    GameManager::Hud()->Hide();
    GameManager::BoardController()->ResetTiles();
    GameManager::BoardController()->SetActive(false);
    gameManager->ResetData();
    // On a poor line the reload may land after the page shows. Until then the profile is the one read before the
    // match was booked, so the balances wait for the reload rather than count up to that.
    if (reload.IsRunning())
        co_await WaitUntil([reload] { return !reload.IsRunning(); });
    // The player may have closed the page during the wait, and then there is nothing left to
    // update.
    if (page->IsShowing())
        page->SetMyNewResults();
}

} // namespace Tessaron::Manager
