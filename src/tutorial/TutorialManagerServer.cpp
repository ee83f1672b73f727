/*
 * Plays the tutorial's games against the practice opponent on the server, from the request for a
 * game to its result page. StartSocketGame asks for a game, polls until two players are listed,
 * and StartGameWithAi then waits for the socket before PlayOn opens the board. During play the
 * server is paused and resumed around bubbles and clips, and the local pause causes change in the
 * replies. CheckEndGame or CheckCalledOff closes a game, and ResetData must clear its id, key and
 * flags before the next start. Replies and timers of one game are wrapped in _game, whose scope
 * StartSocketGame ends first.
 */
#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/ActionScheduler.h"
#include "foundation/effects/ParticleManager.h"
#include "foundation/log/Log.h"
#include "foundation/text/TextOf.h"
#include "server/ServerUtilities.h"
#include "server/config/ConfigManager.h"
#include "server/legacy/FetchedRun.h"
#include "server/legacy/ReplyTo.h"
#include "server/socket/ServerComunnicator.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/board/TutorialBoardController.h"
#include "tutorial/hud/HudPage.h"
#include "tutorial/pages/MatchMakingTutorial.h"
#include "tutorial/pages/ResultPopUp.h"
#include "tutorial/pages/TutorialEndGamePopUp.h"
#include "tutorial/pages/TutorialMainMenu.h"
#include "tutorial/ui/TutorialHub.h"
#include "tutorial/ui/TutorialLoadingPopUp.h"
#include "tutorial/ui/TutorialPopUpHandler.h"
#include "tutorial/ui/TutorialUIManager.h"

namespace Tessaron::Tutorial {

using Cause = GamePause::Cause;
using InGame::ItemState;
using Server::ServerManager;
using Service::Profile::ProfileService;

namespace {

/// The game type of a game against the practice opponent.
constexpr int PracticeGame = 3;
// Seconds from finding the rival to the start. StartDelay is added after it, so StartGameWithAi
// runs about 2.1 seconds after the second player is seen.
constexpr double FoundToStart = 2;
constexpr double StartDelay = 0.1;
// Seconds until a clip's pop-up continues by itself. They count from the reply to the pause, not
// from the request.
constexpr double VideoPatience = 30;
constexpr double IntroHideDelay = 2;
constexpr int EndPopUpMessageSize = 50;

void Event(const QString& name, const TextMap& parameters = {}) {
    AnalyticsManager::Instance()->SendEvent(name, parameters);
}

void SecondGameEvent(const QString& stepName) {
    Event("Tutorial_Second_Game", {{"Step_Name", stepName}});
}

/// The failure half of a reply callback: the action runs for an answer that came but could not be read. A request
/// that the queue gave up on waits for the network dialog instead.
Action IfUnreadable(Scope& game, Action action) {
    return game.Guard([action = std::move(action)] {
        // Read when the failure arrives, not when the callback is built, because only then is the
        // request's outcome known.
        if (ServerManager::Instance()->WasAnswered())
            action();
    });
}

/// A pause or resume is a signal: any answer counts, one that cannot be read too, or its bubble would stay with
/// nothing to tap.
Server::ReplyCallback OnAnyAnswer(Scope& game, Action inReply) {
    // Both halves of the callback hold this one action: the first drops the reply's content, the
    // second runs it only if an answer came.
    Action action = game.Guard(std::move(inReply));
    return {[action](const Json&) { action(); }, IfUnreadable(game, action)};
}

} // namespace

// Begins every practice game, a repeat included. The old game's scope has to end first, so that
// its late replies and timers do not act on the state set up below.
void TutorialManager::StartSocketGame() {
    _game.EndScope();
    // The reply that would lower this flag belongs to the scope just ended. Left up, it would make
    // ContinueAfterClaim and ContinueAfterGif return at once in the new game.
    _resuming = false;
    _pausedForHint = false;
    _wordOut.reset();
    _line.Clear();
    // Intro, Claim, Clip and ForcedHint are cleared by replies of the game that set them, so they
    // are dropped here; Away does not depend on a game and stays.
    GamePaused.ClearAllBut(Cause::Away);
    SetGameMode(Tessaron::GameMode::API);
    endGame = false;
    BoardController()->ObtainedKeys.clear();
    BoardController()->TurnOnOffCollider(true);
    tutorialSteps->ResetData();
    canUseDynamicHint = false;
    Hud()->InitSocket();
    StartMatchMaking();
    Hub()->ResetHud();
    matchMaking = true;
    // Without an entry for the normal game, gameConfig keeps its former values and moveTimes is
    // taken from those.
    if (const auto* normal = Server::ConfigManager::Instance()->GameConfigDataDictionary.Find(GameType::Normal))
        gameConfig = *normal;
    moveTimes = gameConfig.moveTimes;
}

void TutorialManager::StartMatchMaking() {
    Hub()->MatchMakingTutorial->Show();
    // An answer that cannot be read has no game in it, as an empty one; a give-up brings the dialog by itself.
    ServerManager::Instance()->CommandStartNewGame(PracticeGame,
                                                   {_game.Guard([this](const Json& reply) { OnStartReply(reply); }),
                                                    IfUnreadable(_game, [this] { ShowNetworkError(); })});
}

// Stores id and key only once both have been read, so a bad reply cannot pair a new id with an old
// key. CheckPlayerCount stands outside the try, since by then the game has started.
void TutorialManager::OnStartReply(const Json& reply) {
    try {
        // Read as a match's run is, which refuses a key that the socket could not use.
        const auto run = FromJson<GameCore::GameRunDto>(reply.At("results").Unwrapped());
        // The practice game's key comes with its start and never again.
        if (run.id == 0 || run.encryption_key.isEmpty())
            throw JsonError("The practice game has no id or no key");
        mGameId = run.id;
        mEncryptionKey = run.encryption_key;
    } catch (const std::exception& error) {
        // Without a game there is nothing to wait for: the dialog's retry starts again.
        Log::Warning("The practice game did not start: {Error}", MessageOf(error));
        mGameId = 0;
        ShowNetworkError();
        return;
    }
    CheckPlayerCount();
}

// One round of the polling: the reply either leads on to the start or, through CheckPlayerAgain,
// to another round a second later. Rounds go on until two players are listed or the game's scope
// ends.
void TutorialManager::CheckPlayerCount() {
    // An answer that cannot be read does not list two players either.
    ServerManager::Instance()->CommandFetchBoard(mGameId, false,
                                                 {_game.Guard([this](const Json& reply) { OnPlayersReply(reply); }),
                                                  IfUnreadable(_game, [this] { CheckPlayerAgain(); })});
}

void TutorialManager::CheckPlayerAgain() {
    ActionScheduler::Instance()->CallAction(_game.Guard([this] { CheckPlayerCount(); }), 1, false);
}

void TutorialManager::OnPlayersReply(const Json& reply) {
    // A reply without a run is replaced by an empty Json, so it needs no branch of its own. A list
    // of 0 or 1 players polls again, a list of 2 goes on.
    const Json players = Server::FetchedRun(reply).value_or(Json())["players"].Unwrapped();
    if (players.Size() < 2) {
        CheckPlayerAgain();
        return;
    }
    Hub()->MatchMakingTutorial->Found();
    ActionScheduler::Instance()->CallAction(_game.Guard([this] {
        ActionScheduler::Instance()->CallAction(_game.Guard([this] { _game.Run(StartGameWithAi()); }), StartDelay,
                                                false);
    }),
                                            FoundToStart, false);
    // The rival's name is for analytics only: an id that is no player's is not asked about.
    try {
        // The second entry is taken as the opponent. The start is already scheduled above, so a
        // malformed userId costs only the analytics data and not the game.
        if (const int rival = FromJson<int>(players.Items()[1]["userId"]); rival > 0)
            _game.Run(GetUserData(TextOf(rival)));
    } catch (const JsonError& error) {
        Log::Warning("No profile of the practice opponent: {Error}", error);
    }
}

// Takes the id by value because the coroutine suspends at the first co_await, when the caller's
// temporary string is already gone. Failures are logged and end here, and rivalCommonParameter
// then keeps its former value.
Task<> TutorialManager::GetUserData(QString rivalId) {
    try {
        const auto rival = co_await ProfileService::Instance()->GetUserInfo(rivalId);
        if (rival)
            GetRivalCommonParameter(rival->display_name, TextOf(ProfileService::Instance()->GetUserLevel(rival->xp)),
                                    0);
    } catch (const std::exception& error) {
        Log::Warning("No profile of the practice opponent: {Error}", MessageOf(error));
    }
}

void TutorialManager::GetRivalCommonParameter(const QString& name, const QString& level, int avatar) {
    rivalCommonParameter =
        ServerUtilities::DictionaryToJson({{"level", level}, {"Avatar", TextOf(avatar)}, {"display_name", name}});
}

// Keeps the board blocked and its refresh held back until PlayOn undoes both. PlayOn comes at once
// for a repeated step03 or a later step, but only after the two intro bubbles when step03 is
// played for the first time.
Task<> TutorialManager::StartGameWithAi() {
    Hud()->Show();
    Hub()->MatchMakingTutorial->Hide();
    Hub()->LoadingPopUp->Show();
    auto* socket = Server::Socket::ServerComunnicator::Instance();
    while (!socket->IsOpen()) {
        co_await ConnectingToSocket();
        // Checked again so that a connection just made goes on without sitting out the retry
        // delay.
        if (!socket->IsOpen())
            co_await Delay(connectRetrySeconds, TimeKind::Real);
    }
    BoardController()->SetActive(true);
    mRefreshBoardData.Reset(*this);
    mPreventRefreshBoard = true;
    Hub()->BlockPage(true);
    BoardController()->TurnOnOffCollider(false);

    if (CurrentStep() == Steps::step03) {
        Event("Tutorial_Third_Game_Started");
        if (!playAgainStep03) {
            AudioManager::Instance()->PauseSounds();
            // The server's game is paused before the intro appears, so the bubbles are shown only
            // once the server has answered.
            PauseServerGame([this] { StartStep3Intro(); });
        } else {
            // From an index of 0 this passes the intro bubbles at 0 and 1 and lands on 2.
            // GetCurrentStepDetails clamps the index if the list is shorter.
            tutorialSteps->currentIndex += 2;
            PlayOn("Step03 Again");
        }
    } else {
        PlayOn("Step04");
    }
    forceHintCounter = 0;
    hintCounter = 0;
    mGameDuration = 0;
    // While this flag is up, DynamicHintClass::MayAct refuses the timed hints, so it is lowered
    // only after the socket has opened.
    matchMaking = false;
    gameWithAi = true;
}

// Undoes the blocking done by StartGameWithAi and opens play. The refresh flag goes down before
// FETCH_DATA is sent, so it is already down when the board comes back.
void TutorialManager::PlayOn(const QString& description) {
    Hub()->LoadingPopUp->Hide();
    GamePaused.Clear(Cause::Intro);
    Hub()->BlockPage(false);
    BoardController()->TurnOnOffCollider(true);
    Hub()->Step3_01PopUpHandler->Hide(IntroHideDelay);
    mPreventRefreshBoard = false;
    CanUseDynamicHint(true);
    Hud()->TurnOnOffPinPanel(true);
    SendToWebSocket("FETCH_DATA", Move());
    Event("PVP_Game_Started", {{"Description", description}, {"Opponent_Common_Parameters", rivalCommonParameter}});
}

// Runs inReply only after an answer has come, so callers put the local pause cause and the pop-up
// in there. A request that was given up on does not run it.
void TutorialManager::PauseServerGame(Action inReply) {
    ServerManager::Instance()->CommandPauseGame(TextOf(mGameId), OnAnyAnswer(_game, std::move(inReply)));
}

void TutorialManager::ResumeServerGame(Action inReply) {
    ServerManager::Instance()->CommandUnPauseGame(TextOf(mGameId), OnAnyAnswer(_game, std::move(inReply)));
}

void TutorialManager::StartStep3Intro() {
    // Stays set through both bubbles, until PlayOn clears it after the server has resumed.
    GamePaused.Set(Cause::Intro);
    Hub()->LoadingPopUp->Hide();
    SecondGameEvent("TurnedGame PopUp Show");
    Hud()->PresentHeader(true);
    AudioManager::Instance()->UnPauseSounds();
    if (auto* bubble = tutorialSteps->GetCurrentStepDetails()) {
        // The pointer leads to the step's own object, so the action is stored there and replaces
        // the one from an earlier showing. It has to be set before Show.
        bubble->action = Guard([this] { ShowStep3SecondPopUp(); });
        Hub()->Step3PopUpHandler->Show(*bubble, false);
    }
}

void TutorialManager::ShowStep3SecondPopUp() {
    SecondGameEvent("TurnedGame PopUp Continue");
    Hub()->Step3PopUpHandler->Hide();
    // Has to come before the next GetCurrentStepDetails, which would otherwise return the first
    // bubble again.
    tutorialSteps->NextIndex();
    PlayClick();
    Hud()->PresentHeader(false);
    Hud()->PresentTimeBar(true);
    SecondGameEvent("TimedGame PopUp Show");
    if (auto* bubble = tutorialSteps->GetCurrentStepDetails()) {
        bubble->action = Guard([this] { EndStep3Intro(); });
        Hub()->Step3_01PopUpHandler->Show(*bubble, false);
    }
}

// The second bubble stays up until the resume is answered, because PlayOn is what hides it and
// clears the Intro cause.
void TutorialManager::EndStep3Intro() {
    PlayClick();
    SecondGameEvent("TimedGame PopUp Continue");
    ResumeServerGame([this] {
        Hud()->PresentTimeBar(false);
        PlayOn("Step03 FirstTime");
    });
}

void TutorialManager::ShowClaimTilePopUp() {
    // Needs turn 0 of a first try at step03. The index is 0 at the first intro bubble and 1 after
    // it, so the pop-up cannot come before the intro has moved on.
    const bool allowed = CurrentStep() == Steps::step03 && WhosTurn == 0 && CurrentIndex() > 0 && !playAgainStep03;
    if (!allowed)
        return;
    SecondGameEvent("PushBackOpponent PopUp Show");
    canUseDynamicHint = false;
    // Raised before the pause is requested, so that a further CheckEndGame does not ask for the
    // pop-up again while the reply is on its way.
    calimPopUpShowed = true;
    Hub()->LoadingPopUp->Show();
    BoardController()->TurnOnOffCollider(false);
    AudioManager::Instance()->PauseSounds();
    Hud()->TurnOnOffPinPanel(false);
    showingClaim = true;
    PauseServerGame([this] {
        GamePaused.Set(Cause::Claim);
        Hub()->LoadingPopUp->Hide();
        tutorialSteps->ClaimRivalTile->action = Guard([this] { ContinueAfterClaim(); });
        Hub()->PopUpGifHandler->ShowGif(*tutorialSteps->ClaimRivalTile);
        // The timer is not cancelled when the button is tapped. It checks instead that the claim
        // is still showing, so after an earlier tap it does nothing.
        ActionScheduler::Instance()->CallAction(_game.Guard([this] {
            if (showingClaim && Hub()->PopUpGifHandler.IsShowing())
                ContinueAfterClaim();
        }),
                                                VideoPatience, false);
    });
}

void TutorialManager::ContinueAfterClaim() {
    // The button and the half-minute wait may both come before the resume's reply.
    if (!showingClaim || _resuming)
        return;
    // Raised before the request so that only one resume is sent. The reply lowers it together with
    // showingClaim, and from then on showingClaim turns late callers away.
    _resuming = true;
    Hub()->LoadingPopUp->Show();
    ResumeServerGame([this] {
        _resuming = false;
        GamePaused.Clear(Cause::Claim);
        showingClaim = false;
        Hub()->PopUpGifHandler->Hide();
        SendToWebSocket("FETCH_DATA", Move());
        BoardController()->TurnOnOffCollider(true);
        Hub()->LoadingPopUp->Hide();
        CanUseDynamicHint(true);
        AudioManager::Instance()->UnPauseSounds();
        Hud()->TurnOnOffPinPanel(true);
        SecondGameEvent("PushBackOpponent PopUp Continue");
    });
}

// Follows the course of the claim pop-up, but keeps no flag of its own: whether the gif pop-up is
// on show decides if the timer still has something to continue.
void TutorialManager::ShowStep4Gif() {
    canUseDynamicHint = false;
    Hud()->TurnOnOffPinPanel(false);
    Hub()->LoadingPopUp->Show();
    AudioManager::Instance()->PauseSounds();
    PauseServerGame([this] {
        GamePaused.Set(Cause::Clip);
        Hub()->LoadingPopUp->Hide();
        tutorialSteps->Step4Gif->action = Guard([this] { ContinueAfterGif(); });
        Hub()->PopUpGifHandler->ShowGif(*tutorialSteps->Step4Gif);
        ActionScheduler::Instance()->CallAction(_game.Guard([this] {
            if (Hub()->PopUpGifHandler.IsShowing())
                ContinueAfterGif();
        }),
                                                VideoPatience, false);
    });
}

void TutorialManager::ContinueAfterGif() {
    // _resuming is shared with the claim pop-up and covers the time between the tap and the reply,
    // when the gif is still on show.
    if (!Hub()->PopUpGifHandler.IsShowing() || _resuming)
        return;
    _resuming = true;
    Hub()->LoadingPopUp->Show();
    ResumeServerGame([this] {
        _resuming = false;
        GamePaused.Clear(Cause::Clip);
        BoardController()->TurnOnOffCollider(true);
        Hub()->LoadingPopUp->Hide();
        Hub()->PopUpGifHandler->Hide();
        Hud()->TurnOnOffPinPanel(true);
        CanUseDynamicHint(true);
        AudioManager::Instance()->UnPauseSounds();
        SendToWebSocket("FETCH_DATA", Move());
    });
}

void TutorialManager::ForceHint() {
    if (showForceHint)
        return;
    Event("Tutorial_Third_Game", {{"Step_Name", "Use Hint Action Info"}});
    // Raised before the pause is answered, so that further calls return at once instead of pausing
    // again.
    showForceHint = true;
    Hub()->LoadingPopUp->Show();
    BoardController()->TurnOnOffCollider(false);
    PauseServerGame([this] {
        GamePaused.Set(Cause::ForcedHint);
        // Set only when the pause has been answered; ResumeAfterForcedHint sends no resume without
        // it.
        _pausedForHint = true;
        Hub()->LoadingPopUp->Hide();
        AudioManager::Instance()->PauseSounds();
        Hub()->PopUpHintHandler->Show(*tutorialSteps->Hint, false);
        Hub()->TurnOnOffForceHint(true);
    });
}

// Fetches the hint and puts the pop-up away but leaves the game paused. The ForcedHint cause is
// cleared later, by ResumeAfterForcedHint.
void TutorialManager::UseForceHint() {
    Hub()->LoadingPopUp->Show();
    GetHintOnSocket();
    Hub()->PopUpHintHandler->Hide();
    Hub()->TurnOnOffForceHint(false);
    Hub()->TurnOnHint();
    Hub()->LoadingPopUp->Hide();
    AudioManager::Instance()->UnPauseSounds();
    Event("Tutorial_Third_Game", {{"Step_Name", "Use Hint Action Success"}});
}

void TutorialManager::ResumeAfterForcedHint() {
    // Tests and lowers the flag in one step, so each forced pause is resumed once and a call
    // without such a pause does nothing.
    if (!std::exchange(_pausedForHint, false))
        return;
    ResumeServerGame([this] {
        GamePaused.Clear(Cause::ForcedHint);
        RefreshBoard();
    });
}

// Treats players[0] as the own side and players[1] as the rival, so the order of the list matters.
// If both were marked as winners, the game would count as won. With no winner, the board may still
// bring up the claim pop-up.
void TutorialManager::CheckEndGame(const std::vector<GameCore::PlayerData>& players) {
    if (players.size() < 2 || preventDoubleEndGame)
        return;
    const bool won = players[0].won;
    if (!won && !players[1].won) {
        if (CanShowClaimPopUp && !calimPopUpShowed)
            ShowClaimTilePopUp();
        return;
    }
    // Boards that arrive while the wave runs may show the same winner; this flag turns them away
    // until ResetData lowers it.
    preventDoubleEndGame = true;
    SetGameMode(Tessaron::GameMode::API);
    BoardController()->WaveEffect(won, Guard([this, won] {
                                      PlaySFX(won ? SFX::WinMatch : SFX::LoseMatch);
                                      ParticleManager::Instance()->RedExplosion();
                                      if (won) {
                                          Hub()->EndGameBaseAnim(true);
                                          BoardController()->TurnOffOnBase(ItemState::Base1, false);
                                          ParticleManager::Instance()->WinGame();
                                      } else {
                                          BoardController()->TurnOffOnBase(ItemState::Base2, false);
                                          Hub()->EndGameBaseAnim(false);
                                      }
                                      AudioManager::Instance()->StopMusic();
                                      Run(EndGame(won));
                                  }));
    // These lines follow the call and do not wait for the wave's callback: the socket closes and
    // refreshes stop first, and EndGame comes when the effect reports back.
    Hud()->TurnOnOffPinPanel(false);
    Server::Socket::ServerComunnicator::Instance()->Close();
    mPreventRefreshBoard = true;
}

// Handles a finished run in which nobody won, which CheckEndGame would take for a game still going
// on.
void TutorialManager::CheckCalledOff(const GameCore::GameRunDto& run) {
    const bool someoneWon = std::ranges::any_of(run.players, [](const auto& player) { return player.won; });
    if (!run.IsFinished() || someoneWon || preventDoubleEndGame)
        return;
    // The server ended the game before it began, as when a readiness never reached it: nothing more will come.
    Log::Warning("The practice game was called off; another one starts");
    preventDoubleEndGame = true;
    SetGameMode(Tessaron::GameMode::API);
    Server::Socket::ServerComunnicator::Instance()->Close();
    mPreventRefreshBoard = true;
    // Posted so that the reset runs after the current call and not in the midst of it. It is bound
    // with Guard and not _game.Guard because StartSocketGame ends the _game scope from inside.
    // ResetData lowers preventDoubleEndGame again, without which the next game could not end.
    FrameLoop::Post(Guard([this] {
        ResetVisual();
        ResetData();
        StartSocketGame();
    }));
}

// Runs once per game: endGame stays up until StartSocketGame lowers it. The step is read after the
// two-second wait, and for a step without an ending of its own the data is not reset.
Task<> TutorialManager::EndGame(bool won) {
    if (endGame)
        co_return;
    endGame = true;
    counter = 0;
    CanUseDynamicHint(false);
    BoardController()->HideGoldenArrows();
    co_await Delay(2, TimeKind::Real);
    switch (CurrentStep()) {
    case Steps::step05:
        Step5EndGame();
        break;
    case Steps::step04:
        Step4EndGame(won);
        break;
    case Steps::step03:
        Step3EndGame(won);
        break;
    default:
        co_return;
    }
    // The result page is only being shown at this point and its button acts later, so the button's
    // callback must not count on the finished game's id, key or move index.
    ResetData();
}

QString TutorialManager::RivalTitle() const {
    return CurrentStep() == Steps::step03 ? "TITLE_TUTORIAL_FIRST_RIVAL" : "TITLE_TUTORIAL_SECOND_RIVAL";
}

// Has to be called before ResetData, which sets the game id and move index to 0. The duration is
// cut to whole seconds: 83.7 is sent as 83.
void TutorialManager::SendGameFinished(const QString& step, bool won) const {
    Event("Game_Finished", {{"Is_Tutorial", step},
                            {"Opponent_Common_Parameters", rivalCommonParameter},
                            {"Total_Turns", TextOf(_moveIndex)},
                            {"Total_Times", TextOf(static_cast<int>(mGameDuration))},
                            {"Game_Id", TextOf(mGameId)},
                            {"Player_Finish_Status", won ? "Win" : "Lose"}});
}

// A loss goes straight into another game of step03; a win moves to step04, whose game starts from
// the main menu. The board is reset only when the button is tapped.
void TutorialManager::Step3EndGame(bool won) {
    const QString button = won ? "ادامه" : "تلاش مجدد";
    Hub()->HideHud();
    SendGameFinished("Step03", won);
    Hud()->TurnOnOffBlockPage(false);
    Hub()->ShowResultPage(button, Guard([this, won, button] {
                              ResetVisual();
                              tutorialSteps->SetStep(won ? Steps::step04 : Steps::step03);
                              Event("Game_Finished_Scene_Continue");
                              // After a loss this makes StartGameWithAi skip the intro and keeps
                              // ShowClaimTilePopUp from appearing; a win lowers it again.
                              playAgainStep03 = !won;
                              if (!won) {
                                  StartSocketGame();
                                  return;
                              }
                              Hub()->TutorialEndGamePopUp->Show(
                                  "عالی!!!حالا یه حریف دیگه رو شکست بده !", 2, Guard([this] {
                                      Hub()->TutorialEndGamePopUp->Hide();
                                      Hub()->mResultPopUp->Hide();
                                      Hub()->TutorialMainMenu->Show(Guard([this] { StartSocketGame(); }));
                                  }),
                                  button, EndPopUpMessageSize);
                          }),
                          won);
}

// Unlike step03, resets the board before the result page appears. A loss repeats step04, while a
// win sets step05 and leads to the choice of a name, with no new game started here.
void TutorialManager::Step4EndGame(bool won) {
    Hud()->TurnOnOffBlockPage(false);
    SendGameFinished("Step04", won);
    Hub()->HideHud();
    ResetVisual();
    Hub()->ShowResultPage(won ? "ادامه" : "تلاش مجدد", Guard([this, won] {
                              tutorialSteps->SetStep(won ? Steps::step05 : Steps::step04);
                              if (!won) {
                                  StartSocketGame();
                                  return;
                              }
                              Hub()->TutorialEndGamePopUp->Show("دیگه حرفه ای شدی !", 3, Guard([] {
                                                                    Hub()->TutorialEndGamePopUp->Hide();
                                                                    Hub()->ShowNamePopUp();
                                                                }),
                                                                "انتخاب اسم", EndPopUpMessageSize);
                          }),
                          won);
}

void TutorialManager::Step5EndGame() {
    BoardController()->SetActive(false);
}

void TutorialManager::ResetVisual() {
    // A win turned off Base1 and a loss Base2. Both are turned on again, so the result need not be
    // known here.
    BoardController()->TurnOffOnBase(ItemState::Base1, true);
    BoardController()->TurnOffOnBase(ItemState::Base2, true);
    BoardController()->ResetData();
    Hub()->ResetHud();
}

// Clears what belongs to a single game. endGame is left as it is, so a second EndGame for the same
// game still returns early.
void TutorialManager::ResetData() {
    mGameId = 0;
    _moveIndex = 0;
    preventSelect = false;
    mFirstTimeSetPlayers = false;
    Synced = false;
    preventDoubleEndGame = false;
    mEncryptionKey.clear();
    // The last game's hint is not this game's, though the move index starts over.
    mLastHintMoveIndex = -1;
    lastHintList.clear();
    _wordOut.reset();
    _line.Clear();
    Hub()->ResetHud();
    WhosTurn = 0;
}

} // namespace Tessaron::Tutorial
