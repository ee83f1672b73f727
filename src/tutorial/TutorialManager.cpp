/*
 * Brings the tutorial scene from the splash page to a ready board, then handles touches and the
 * work of each frame. The start is a chain: StartScene hands Initialize to the database manager,
 * the player's data leads to OnConfigs, and the configurations lead to StartGame and OpenTutorial.
 * After that, OnTouch and Update read the current step and the state flags that the local and
 * server games set. TakesTileTaps gathers those flags into one answer for the tiles.
 */
#include "tutorial/TutorialManager.h"

#include "accounts/profile/Profile.h"
#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/loading/DataBaseManager.h"
#include "foundation/log/Log.h"
#include "foundation/log/ShareLogClass.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/scene/Input.h"
#include "server/auth/AuthManager.h"
#include "server/config/GameConfigs.h"
#include "server/legacy/ServerManager.h"
#include "server/socket/ServerComunnicator.h"
#include "tutorial/board/TutorialBoardController.h"
#include "tutorial/hud/HudPage.h"
#include "tutorial/pages/SplashPage.h"
#include "tutorial/ui/NetworkConnectionPopUp.h"
#include "tutorial/ui/TutorialHub.h"
#include "tutorial/ui/TutorialLoadingPopUp.h"
#include "tutorial/ui/TutorialPopUpHandler.h"
#include "tutorial/ui/TutorialUIManager.h"

namespace Tessaron::Tutorial {

namespace {

/// The configuration that holds the boards of the local games.
constexpr int TutorialConfigId = 86;
constexpr double LoaderDelay = 2;
constexpr int ForcedWordHandModel = 34;

} // namespace

void TutorialManager::OnCreated() {
    Platform::Device::Get().OnFocusChanged.Add(this, [this](bool focused) { OnFocusChanged(focused); });
    if (auto* input = Input::Find())
        input->onPress.Add(this, [this] {
            // Presses are reported for the whole app, so they are dropped while this object is not
            // active.
            if (ActiveInHierarchy())
                OnTouch();
        });
}

void TutorialManager::Start() {
    Run(StartScene());
}

Task<> TutorialManager::StartScene() {
    if (reportButton)
        reportButton->onClick.Add(this, [] { ShareLogClass::Share(); });
    tutorialSteps->SetStep(Steps::step01);
    Hub()->SplashPage->Show();
    Platform::Preferences::Get().DeleteKey("TUTORIAL");
    AnalyticsManager::Instance()->SendEvent("Loading_Begin", {{"Sequence_ID", "1"}});
    Server::ServerManager::Instance()->CallEmpty();
    // The refresh runs beside the loader delay and is not awaited, so a slow server does not hold
    // up the splash page. The lambda must capture nothing: its closure is gone after this
    // statement, while the coroutine may still be suspended.
    Run([]() -> Task<> {
        try {
            co_await Server::AuthManager::Instance()->RefreshToken();
        } catch (const std::exception& error) {
            // The token step below asks again, and offers the retry when it fails too.
            Log::Warning("No fresh token: {Error}", MessageOf(error));
        }
    }());
    // Real time keeps this wait independent of the game's time scale.
    co_await Delay(LoaderDelay, TimeKind::Real);
    dataBase = DataBaseManager::Instance();
    dataBase->InitTutorial([this]() -> Task<> { return Initialize(); });
}

Task<> TutorialManager::Initialize() {
    try {
        co_await EndOfFrame();
        Server::ServerManager::Instance()->CommandResetXp();
        co_await Tessaron::Service::Profile::ProfileService::Instance()->ReloadCurrentUserData();
        // OnConfigs is the callback of this request, so the chain goes on only from here. The
        // profile is reloaded first, and a failure of either awaited call ends in the network
        // dialog.
        co_await Profile::Instance()->TutorialGetUserData(Guard([this] { OnConfigs(); }), true);
        AudioManager::Instance()->CallEmpty();
    } catch (const std::exception& error) {
        // Without the player's data nothing can follow: the dialog's retry starts the game again.
        Log::Warning("The tutorial could not start: {Error}", MessageOf(error));
        ShowNetworkError();
    }
}

// Starts the fetch of the configurations, whatever the name suggests. The tutorial's own one is
// looked up in the callback of the first request, because it is picked from what that request
// brings, and its callback in turn starts the game.
void TutorialManager::OnConfigs() {
    Run(GameConfigs::Instance()->GetGameConfigs(Guard([this] {
        Log::Information("Configs received");
        GameConfigs::Instance()->GetGameConfigById(TutorialConfigId, Guard([this] { StartGame(); }));
    })));
}

void TutorialManager::StartGame() {
    Run(OpenTutorial());
}

Task<> TutorialManager::OpenTutorial() {
    // An outdated app stops here: neither hub nor board is set up, and the splash page is not
    // followed by a game.
    if (GameConfigs::Instance()->VersionIsOutOfDate())
        co_return;
    // The waits between the stages spread the building of the scene over several frames. The hub
    // must be initialised before the board, which is reached through the hud.
    co_await NextFrame();
    Hub()->Initialize();
    co_await NextFrame();
    Server::Socket::ServerComunnicator::Instance()->CallEmpty();
    co_await NextFrame();
    // The board may have been set up already by another path, and is not initialised a second
    // time.
    if (!BoardController()->Inialized())
        BoardController()->Initialize();
    co_await Delay(1, TimeKind::Real);
    AudioManager::Instance()->CallEmpty();
    Platform::Preferences::Get().SetString("ForceTutorial", "ForceTutorial");
}

void TutorialManager::ShowNetworkError() const {
    Hub()->NetworkError();
}

TutorialBoardController* TutorialManager::BoardController() const {
    return Hud()->board;
}

void TutorialManager::SetGameMode(Tessaron::GameMode mode) {
    mGameMode = mode;
    Log::Information("GameMode : {0}", ::NameOf(mode));
}

// Switching the prompts on restarts their clocks first, since they stand still while switched off
// and would otherwise go on from an old count. Switching off leaves them as they are.
void TutorialManager::CanUseDynamicHint(bool active) {
    if (active)
        RestartIdlePrompts();
    canUseDynamicHint = active;
}

void TutorialManager::RestartIdlePrompts() {
    mDynamicHint->ResetTime();
    mDynamicAnswer->ResetTime();
}

void TutorialManager::HighlightNearBase(bool active) {
    BoardController()->HighlightNearBase(active);
    // The pop-up belongs to the first step only. Ending the highlight does not close it.
    if (active && CurrentStep() == Steps::step01)
        Hub()->HudPage->GoldenTilePopUp(true);
}

bool TutorialManager::NearBaseIsOpen() const {
    return BoardController()->NearBaseIsOpen();
}

double TutorialManager::timer() const {
    return Hub()->HudPage->timerClass->RemainTime();
}

void TutorialManager::OnTouch() {
    auto* hub = Hub();
    if (CurrentStep() == Steps::step03) {
        // At the start of step 3 a touch does nothing at all, and does not even restart the idle
        // prompts.
        if (CurrentIndex() == 0)
            return;
        // Once both pop-ups of step 3 are gone, any touch clears what may still block the board:
        // the loading pop-up, the page block and the switched-off tile colliders.
        if (!hub->Step3PopUpHandler.IsShowing() && !hub->Step3_01PopUpHandler.IsShowing()) {
            if (hub->LoadingPopUp.IsShowing())
                hub->LoadingPopUp->Hide();
            hub->BlockPage(false);
            BoardController()->TurnOnOffCollider(true);
        }
    }
    RestartIdlePrompts();
    // At the very first index the hand on the answer stays, so that a stray touch does not remove
    // the guidance.
    if (!(CurrentStep() == Steps::step01 && CurrentIndex() == 0))
        hub->HudPage->AnswerHand(false);
    // One index later a touch takes the hand off the tile of the forced word.
    if (CurrentStep() == Steps::step01 && CurrentIndex() == 1)
        BoardController()->HandOnTile(ForcedWordHandModel, false);
}

void TutorialManager::Update() {
    // The idle clocks advance only here, so clearing the flag freezes both prompts.
    if (canUseDynamicHint) {
        mDynamicHint->Update();
        mDynamicAnswer->Update();
    }
    // The poller, the game's duration and the socket check belong to a server game and rest in the
    // local ones. The duration grows by each frame's delta for as long as gameWithAi is set, even
    // while GamePaused holds.
    if (gameWithAi) {
        mRefreshBoardData.Update(*this);
        mGameDuration += Time::Delta();
        CheckSocket();
    }
}

// A tap counts only on the player's own turn, where WhosTurn is 0, and with nothing in the way: no
// ended game, no hint in use, no pop-up and no loading display. One such condition is enough to
// refuse it, so a new overlay that should block the tiles needs its test here.
bool TutorialManager::TakesTileTaps() const {
    const auto* hub = Hub();
    // A word that waits for the line keeps its letters as they were sent.
    if (hub->NetworkConnectionPopUp.IsShowing() || endGame || WhosTurn != 0 || useHint || preventSelect ||
        WordWaitsForLine())
        return false;
    if (hub->PopUpHintHandler.IsShowing() || hub->PopUpGifHandler.IsShowing())
        return false;
    if (hub->Step3PopUpHandler.IsShowing() || hub->Step3_01PopUpHandler.IsShowing())
        return false;
    return !hub->LoadingPopUp.IsShowing() && !hub->HudPage->IsLoadingShowing();
}

bool TutorialManager::IsAlwaysUsable(int cell) const {
    return BoardController()->UseAbleKeys.contains(cell);
}

void TutorialManager::AddLetter(const QString& letter, int cell) {
    Hub()->HudPage->SetAnswer(letter, cell);
}

void TutorialManager::RemoveLetter(const QString& letter, int cell) {
    Hub()->HudPage->RemoveWord(letter, cell);
}

} // namespace Tessaron::Tutorial
