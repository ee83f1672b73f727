/*
 * Plays the tutorial's server games over a web socket. Messages enter at
 * OnReceivedMessageFromWebSocket, which drops those for an earlier move and branches on the type;
 * several branches lead to RefreshBoardDataAction, where the move index, turn and clock are taken
 * over from the server. Outgoing messages go through _line, which also keeps the player's word
 * from CheckAnswerOnSocket until TakeVerdict or ForgetWordOut releases it, so a reconnection can
 * settle or resend it. GamePaused holds separate causes, and each must be cleared by its own path.
 * RefreshBoardClass::Update and CheckSocket ask again when an answer or the line stays away.
 */
#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/ActionScheduler.h"
#include "foundation/effects/ParticleManager.h"
#include "foundation/log/Log.h"
#include "match/records/GameData.h"
#include "server/config/ConfigManager.h"
#include "server/legacy/ServerManager.h"
#include "server/socket/ServerComunnicator.h"
#include "server/socket/StompFrame.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/board/TutorialBoardController.h"
#include "tutorial/hud/HudPage.h"
#include "tutorial/ui/TutorialHub.h"
#include "tutorial/ui/TutorialLoadingPopUp.h"
#include "tutorial/ui/TutorialPopUpHandler.h"
#include "tutorial/ui/TutorialUIManager.h"

// The messages, turns, timers and reconnection of the tutorial's server games.

namespace Tessaron::Tutorial {

using Cause = GamePause::Cause;
using Server::Socket::ServerComunnicator;
using Service::Profile::ProfileService;

namespace {

/// The rival's timer shows this much more, since the rival's device counts from a later moment.
constexpr int RivalExtraSeconds = 3;
// Seconds between TimeOut raising the loading mark and the time-out going out to the server.
constexpr double TimeOutDelay = 1;
constexpr double TimeOutBubbleSeconds = 7;
// The hint stays locked for this many seconds after its tiles have been selected.
constexpr double HintSettleSeconds = 1;
constexpr double RefreshAfterReconnect = 1;
constexpr double LoadingMarkSeconds = 2;
// Stands in when moveTimes is empty; otherwise GetRoundTimer takes the seconds from that table.
constexpr int FallbackTurnSeconds = 30;

int MyId() {
    return ProfileService::Instance()->UserId();
}

ServerComunnicator* Socket() {
    return ServerComunnicator::Instance();
}

void Report(const QString& event, const TextMap& parameters = {}) {
    AnalyticsManager::Instance()->SendEvent(event, parameters);
}

/// Messages that carry no run.
bool CarriesNoRun(const QString& type) {
    using namespace StompFrame;
    // Their gameRunDto is not parsed, so a branch for one of these types must not read run, which
    // stays default-constructed. MOVE_PROGRESS works from the raw table instead.
    return type == MOVE_PROGRESS || type == LEAVE || type == SEND_EMOJI || type == SEND_CHAT;
}

int WinnerCoins(int moveIndex) {
    // The callers are in the middle of applying a server message. Showing 0 coins lets them
    // finish, where an escaping error would leave the board half updated.
    try {
        const auto& settings = Server::ConfigManager::Instance()->GameConfigDataDictionary.At(GameType::Normal);
        return Server::ConfigManager::GetWinnerCoin(settings, moveIndex);
    } catch (const Error& error) {
        Log::Warning("No coins to show without the game settings: {Reason}", error);
        return 0;
    }
}

} // namespace

// Stamps the _moveIndex of this moment, so a message built before a refresh still names the old
// move if it is sent afterwards.
MoveDto TutorialManager::Move(std::vector<int> cells, bool ai) const {
    return {.gameId = mGameId, .indices = std::move(cells), .moveIndex = _moveIndex, .ai = ai};
}

// These are callbacks, not values, so the mode, the claim and the gif are looked up whenever the
// line asks. They hold this, so the line must not call them once the manager is gone.
Server::Socket::MatchLine::Options TutorialManager::LineOptions() {
    return {.mayTransmit =
                [this] { return mGameMode == GameMode::Socket && !showingClaim && !Hub()->PopUpGifHandler->show; },
            .senderName = [] { return ProfileService::Instance()->GetDisplayName(); },
            .senderId = [] { return MyId(); }};
}

bool TutorialManager::SendToWebSocket(const QString& type, const MoveDto& move, bool includeHistory,
                                      const QString& emoji) {
    return _line.Post({type, move, includeHistory, emoji});
}

// This only asks. The board changes when the FETCH_DATA answer comes in through
// OnReceivedMessageFromWebSocket.
void TutorialManager::RefreshBoard() {
    SendToWebSocket(StompFrame::FETCH_DATA, Move());
}

void TutorialManager::SendEmoji(int, const QString& name) {
    SendToWebSocket(StompFrame::SEND_EMOJI, {}, false, name);
}

void TutorialManager::OnReceivedMessageFromWebSocket(const Json& table) {
    using namespace StompFrame;
    const QString type = table["type"].ToText();
    // Read as the match reads its messages: a number left out or null is 0.
    int errorCode = 0;
    int messageMove = 0;
    int sender = 0;
    GameCore::GameRunDto run;
    // Everything is parsed before any state changes, so a malformed field drops the whole message
    // and leaves the game as it was.
    try {
        errorCode = FromJson<int>(table["errorCode"]);
        messageMove = FromJson<int>(table["moveDto"].Unwrapped()["moveIndex"]);
        sender = FromJson<int>(table["senderUserId"]);
        if (!CarriesNoRun(type))
            run = FromJson<GameCore::GameRunDto>(table["gameRunDto"].Unwrapped());
    } catch (const JsonError& error) {
        Log::Warning("Dropped a match message: {Reason}", error);
        return;
    }
    // With _moveIndex at 4, a message for move 3 is late and is ignored, while 4 and 5 go on. A
    // message without a moveIndex reads as 0 and so passes only while the game is at move 0.
    if (messageMove < _moveIndex)
        return;
    // A server may leave the sender out or send 0: only a message that names the rival is not the player's.
    const bool fromPlayer = sender == 0 || sender == MyId();

    if (type == START_TIMER) {
        SyncTime(run);
    } else if (type == TIME_OUT) {
        // The player's own time-out was answered with NotApplicable, so it is sent again after
        // TimeOutDelay. The test stands before the refresh because the refresh may overwrite
        // WhosTurn.
        if (errorCode == ErrorReason::NotApplicable && WhosTurn == 0 && fromPlayer)
            TimeOut();
        RefreshBoardDataAction(run);
    } else if (type == RESET_TIME) {
        RefreshBoardDataAction(run);
    } else if (type == MOVE_CONFIRM) {
        TakeVerdict(run);
    } else if (type == FETCH_DATA) {
        // The confirmation may have been lost with the old line, so a snapshot that already shows
        // the outcome is handled like MOVE_CONFIRM. TakeVerdict refreshes the board itself, hence
        // the return.
        if (WordWaitsForLine() && ShowsVerdictOnWord(run)) {
            TakeVerdict(run);
            return;
        }
        RefreshBoardDataAction(run);
        // A start_timestamp of 0 on the first listed player's turn means that the turn's clock has
        // not begun on the server, so it is asked to start. The hint is unlocked along with it.
        if (!run.players.empty() && run.players.front().turn && run.start_timestamp == 0) {
            SendToWebSocket(START_TIMER, Move());
            useHint = false;
        }
        // The server has not had the word, and its turn goes on.
        if (WordWaitsForLine())
            SendWordOut();
    } else if (type == GET_HINT) {
        // Both players' hints refresh the board, but the tiles are shown only for a hint that
        // counts as the player's own.
        RefreshBoardDataAction(run);
        if (fromPlayer)
            SocketHintAction(run);
    } else if (type == MOVE_PROGRESS) {
        SimulateMoveWebSocket(table);
    } else if (type == SYNC_START_TIME_STMAP || type == PLAYER_IS_READY_ACK) {
        // Readiness ends no cause of a pause: a bubble may still show, or the player be away.
        Synced = true;
        // This sets the turn's full time; the refresh below then puts in the time already spent.
        // That refresh also sets Synced again from the run's ready flag.
        SetTimer();
        if (CurrentStep() == Steps::step04)
            ShowStep4Gif();
        RefreshBoardDataAction(run);
    }
}

// Applies a server snapshot. The order matters: a word whose turn is over is forgotten first, then
// the move index is taken over, and only then is the turn compared, because the methods called
// from there build messages and timers from _moveIndex and WhosTurn.
void TutorialManager::RefreshBoardDataAction(const GameCore::GameRunDto& run) {
    // A word sent on move 4 is dropped once the run stands at move 5. After TakeVerdict this does
    // nothing, since _wordOut is already empty.
    if (_wordOut && run.move_index > WordMove())
        ForgetWordOut();
    // The exchange stores the run's index and hands back the old one, so movedOn is true for 4 to
    // 5 and false for 4 to 4.
    const bool movedOn = run.move_index > std::exchange(_moveIndex, run.move_index);
    Hub()->ShowConnectionText(false);
    _currentGameData = run;
    const int newTurn = CheckForChangeTurn(run, movedOn);
    preventSelect = false;
    FirsInitializePlayers(run, newTurn);
    // After the timer has been set for a new turn, which may have begun unseen a while ago.
    SyncTime(run);
    SyncPlayersTime(run);
    CheckEndGame(run.players);
    CheckCalledOff(run);
    TimeOutAction(run);
    mRefreshBoardData.Reset(*this);
}

// The server's count is divided by 1000 for the timer: a timespent of 12500 is passed on as 12.5.
void TutorialManager::SyncTime(const GameCore::GameRunDto& run) {
    _passedTime = run.timespent / 1000.0;
    Hud()->timerClass->SetPassedTime(_passedTime);
}

int TutorialManager::CheckForChangeTurn(const GameCore::GameRunDto& run, bool movedOn) {
    // A run without players says nothing about the turn, so the current one stands.
    if (run.players.empty())
        return WhosTurn;
    const int newTurn = run.players.front().turn ? 0 : 1;
    const int previous = std::exchange(WhosTurn, newTurn);
    // The move index counts as well as the turn. If updates were missed and the player is on turn
    // at move 4 and again at move 6, WhosTurn stays 0, yet a new turn has begun and needs its own
    // timer.
    if (newTurn == previous && !movedOn)
        return newTurn;

    auto* hud = Hud();
    SendToWebSocket(StompFrame::START_TIMER, Move());
    hud->AnswerHand(false);
    BoardController()->SocketRefreshBoardData(run.clientState);
    hud->ShowLoading(false);
    hud->ResetAnswer();
    hud->TurnOnOffBlockPage(newTurn == 1);
    Hub()->CheckTurn();
    // SetTimer reads WhosTurn and _moveIndex, so it has to come after both have been updated.
    SetTimer();
    RestartIdlePrompts();
    // This does not loop: if the answer shows the same move and turn, it leaves at the early
    // return above.
    if (_moveIndex > 0)
        RefreshBoard();
    if (CurrentStep() == Steps::step04 && newTurn == 0 && forceHintCounter == ForceHintStep4 && !showForceHint)
        ForceHint();
    return newTurn;
}

// Runs its setup once, on the first run that lists both players; mFirstTimeSetPlayers blocks it
// from then on. Until a second player appears, each refresh tries again.
void TutorialManager::FirsInitializePlayers(const GameCore::GameRunDto& run, int newTurn) {
    if (run.players.size() < 2 || mFirstTimeSetPlayers)
        return;
    const bool listedFirst = run.players.front().userId == MyId();
    if (!BoardController()->Inialized())
        BoardController()->Initialize();
    BoardController()->SocketRefreshBoardData(run.clientState);
    mFirstTimeSetPlayers = true;
    WhosTurn = newTurn;
    SetTimer();
    Hub()->CheckTurn();
    auto* hud = Hud();
    // newTurn speaks of the first listed player, so the test flips when the player is listed
    // second. Listed first, newTurn 1 blocks the page; listed second, newTurn 0 gives true !=
    // false and blocks it, while newTurn 1 gives true != true and opens it.
    hud->TurnOnOffBlockPage(!listedFirst != (newTurn == 1));
    hud->ShowLoading(false);
    SendToWebSocket(StompFrame::START_TIMER, Move());
    hud->UpdateCurrency(WinnerCoins(_moveIndex));
}

void TutorialManager::SyncPlayersTime(const GameCore::GameRunDto& run) {
    // WhosTurn is used as an index into players, so a shorter list must be turned away before at()
    // throws.
    if (WhosTurn >= std::ssize(run.players))
        return;
    Synced = run.players.at(WhosTurn).ready;
    // Repeated with each refresh until the server marks the player ready. Meanwhile Synced stays
    // false, which keeps RefreshBoardClass::Update asking on the player's turn too.
    if (!Synced && WhosTurn == 0)
        SendToWebSocket(StompFrame::PLAYER_IS_READY_ACK, Move());
}

void TutorialManager::TimeOutAction(const GameCore::GameRunDto& run) {
    auto* hud = Hud();
    if (!run.players.empty())
        hud->TimeOutPlayer(run.players.front().timeoutCount);
    // The lambda must stay without captures. It is a temporary that is gone before the coroutine
    // resumes, so anything captured would dangle after the delay.
    _game.Run([]() -> Task<> {
        co_await RealDelay(TimeOutBubbleSeconds);
        Report("PopUp_Continue", {{"Sequence_ID", "33-2"}});
        Hub()->PopUpTimeOutHandler->Hide();
    }());
    hud->ShowLoading(false);
    mPreventRefreshBoard = false;
    mRefreshBoardData.Reset(*this);
    Report("PopUp_Show", {{"Sequence_ID", "32-2"}});
}

// Shows the outcome of a word before the run is applied, so WhosTurn and _moveIndex still belong
// to the turn in which it was played. A refused word takes precedence over last_word, and a
// refusal is shown only on the player's turn.
void TutorialManager::SocketAnswerAction(const GameCore::GameRunDto& run) {
    auto* hud = Hud();
    auto* hub = Hub();
    hud->ResetAnswer();
    hud->ShowLoading(false);
    if (!run.incorrect_word.isEmpty()) {
        if (WhosTurn == 0) {
            hub->WrongAnswer(run.incorrect_word);
            PlaySFX(SFX::WrongWord);
        }
    } else if (!run.last_word.isEmpty()) {
        hub->CorrectAnswer(run.last_word);
        PlaySFX(SFX::CorrectWord);
        preventSelect = true;
        hud->UpdateCurrency(WinnerCoins(_moveIndex));
        // Counts only the player's accepted words. CheckForChangeTurn compares the count with
        // ForceHintStep4 to decide when the hint is forced.
        if (WhosTurn == 0)
            ++forceHintCounter;
    }
    // Undoes the lock that CheckAnswerOnSocket put on the tiles when the word went out.
    BoardController()->TurnOnOffCollider(true);
    mPreventRefreshBoard = false;
    BoardController()->SocketRefreshBoardData(run.clientState);
    mRefreshBoardData.Reset(*this);
}

void TutorialManager::CheckAnswerOnSocket(const QString& word, const std::vector<int>& cells) {
    Hud()->AnswerHand(false);
    answer = word;
    Report("Tutorial_First_Game", {{"Step_Name", "Submit_Word_Action_Info"}});
    BoardController()->TurnOnOffCollider(false);
    // The refusal already on show is noted before sending, so that ShowsVerdictOnWord can tell a
    // new one from the old. If the run still carries an earlier refused word, a snapshot repeating
    // it is no verdict on this one.
    _wordOut = WordOut{.word = word, .refusedBefore = _currentGameData.incorrect_word};
    // Kept before it is sent, so a line that is down only delays the word. The move index is fixed
    // here, and a resend names the same move.
    _line.Keep({StompFrame::MOVE_CONFIRM, Move(cells)});
    SendWordOut();
}

void TutorialManager::SendWordOut() {
    const bool onLine = _line.SendKept();
    // The turn's clock waits for the verdict on a word that is on the line; while it waits for the line, it runs
    // with the server's.
    GamePaused.Set(Cause::Verdict, onLine);
}

// For a word sent on move 6, a snapshot at move 6 with a changed incorrect_word is a refusal, and
// one at move 7 whose last_word is this word is an acceptance. Anything else is no verdict. It
// reads _wordOut, so one must be set.
bool TutorialManager::ShowsVerdictOnWord(const GameCore::GameRunDto& run) const {
    const int move = WordMove();
    if (run.move_index == move)
        return run.incorrect_word != _wordOut->refusedBefore;
    return run.move_index == move + 1 && run.last_word == _wordOut->word;
}

// Also used for the rival's words. _wordOut is emptied first, or the refresh at the end would see
// a higher move index and treat the word as forgotten. SocketAnswerAction comes before the
// refresh, because the refresh may hand the turn over and a refusal would then no longer be shown.
void TutorialManager::TakeVerdict(const GameCore::GameRunDto& run) {
    _wordOut.reset();
    _line.Release();
    GamePaused.Clear(Cause::Verdict);
    mPreventRefreshBoard = true;
    SocketAnswerAction(run);
    RefreshBoardDataAction(run);
}

void TutorialManager::ForgetWordOut() {
    Log::Information("The word's turn is over without its verdict");
    _wordOut.reset();
    _line.Release();
    // Without this the clock would stay paused for a verdict that is no longer awaited.
    GamePaused.Clear(Cause::Verdict);
}

// useHint is the lock against a second press. When the server is asked, SocketHintAction releases
// it; when the old hint is shown again, the nested callback below does.
void TutorialManager::GetHintOnSocket() {
    if (WhosTurn != 0 || useHint)
        return;
    mPreventRefreshBoard = true;
    useHint = true;
    ParticleManager::Instance()->HintEffect();
    PlaySFX(SFX::Hint);
    if (_moveIndex != mLastHintMoveIndex) {
        SendToWebSocket(StompFrame::GET_HINT, Move());
        return;
    }
    // The server gives one hint a move; a second press shows it again.
    auto* hud = Hud();
    hud->ResetAnswer();
    hud->ShowLoading(false);
    BoardController()->SelectTiles(lastHintList, _game.Guard([this] {
        ActionScheduler::Instance()->CallAction(_game.Guard([this] {
            useHint = false;
            Hud()->CheckForTurnOnOffBtn();
        }),
                                                HintSettleSeconds, true);
    }));
}

void TutorialManager::SocketHintAction(const GameCore::GameRunDto& run) {
    ResumeAfterForcedHint();
    _moveIndex = run.move_index;
    auto* hud = Hud();
    hud->ShowLoading(false);
    lastHintList = run.hint;
    hud->ResetAnswer();
    BoardController()->ResetList();
    // Done once for each hinted move. Recording the move is what makes a second press in
    // GetHintOnSocket show lastHintList again without asking the server.
    if (_moveIndex != mLastHintMoveIndex) {
        SetTimer();
        mLastHintMoveIndex = _moveIndex;
    }
    BoardController()->SelectTiles(lastHintList, _game.Guard([this] {
        ActionScheduler::Instance()->CallAction(_game.Guard([this] {
            useHint = false;
            Hud()->CheckForTurnOnOffBtn();
        }),
                                                HintSettleSeconds, true);
    }));
    mPreventRefreshBoard = false;
    ++hintCounter;
    Report("Hint_Used", {{"Hint_Length", TextOf(static_cast<int>(lastHintList.size()))},
                         {"Time_Remained", TextOf(timer())},
                         {"Turn", TextOf(_moveIndex)},
                         {"Use_Hint", TextOf(hintCounter)}});
}

void TutorialManager::SimulateMoveWebSocket(const Json& message) {
    std::vector<int> cells;
    for (const Json& cell : message["moveDto"].Unwrapped()["indices"].Items())
        cells.push_back(cell.ToInt());
    // An empty list means that the rival has let go of the letters, so the answer is cleared.
    if (cells.empty())
        Hud()->ResetAnswer();
    else
        BoardController()->RivalSelectTiles(cells);
}

// Finds the first bracket whose bound lies above the move; the bounds must ascend. With bounds 4
// and 10 giving 30 and 20 seconds, move 3 yields {30, 0} and move 4 yields {20, 1}. Move 10 is
// past the table and yields {20, 2}: the last seconds, with a position one beyond the last
// bracket.
std::pair<int, int> TutorialManager::GetRoundTimer() const {
    int position = 0;
    int seconds = FallbackTurnSeconds;
    for (const auto& [bound, turnSeconds] : moveTimes) {
        seconds = turnSeconds;
        if (bound > _moveIndex)
            return {turnSeconds, position};
        ++position;
    }
    return {seconds, position};
}

void TutorialManager::SetTimer() {
    const auto [seconds, bracket] = GetRoundTimer();
    Hud()->timerClass->SetTimer(seconds + (WhosTurn == 1 ? RivalExtraSeconds : 0));
    PlaySound(bracket);
}

void TutorialManager::PlaySound(int bracket) {
    const auto& list = WhosTurn == 1 ? Music::rivalTurn : Music::playerTurn;
    const auto last = static_cast<int>(list.size()) - 1;
    // The bracket can lie beyond the list, as after the last bound in GetRoundTimer, and then the
    // last track plays on. Both lists need at least one entry, since clamp requires its upper
    // limit not to be below 0.
    AudioManager::Instance()->PlayMusic(list.at(std::clamp(bracket, 0, last)));
}

void TutorialManager::TimeOut() {
    if (WhosTurn != 0)
        return;
    Hud()->ShowLoading(true);
    ActionScheduler::Instance()->CallAction(_game.Guard([this] { CallTimeOutWithDelay(); }), TimeOutDelay, false);
}

void TutorialManager::CallTimeOutWithDelay() {
    if (mGameMode == GameMode::Socket) {
        Log::Information("Call Time Out from Client Successfully");
        SendToWebSocket(StompFrame::TIME_OUT, Move());
    } else {
        Server::ServerManager::Instance()->CommandTimeOut(mGameId);
    }
}

void TutorialManager::RefreshBoardClass::Update(TutorialManager& manager) {
    // Without a game id there is no game to ask about.
    if (manager.mGameId == 0)
        return;
    // Until the player is marked ready nothing else asks on the player's turn, and a readiness lost on the way
    // would leave the game waiting for good.
    if (Time::Now() > mLastRefreshTime + mRate && !IsRefreshing && !manager.mPreventRefreshBoard &&
        (manager.WhosTurn == 1 || !manager.Synced)) {
        IsRefreshing = true;
        manager.RefreshBoard();
    }
}

// Each applied run comes through here, so the next poll waits a full mRate from the latest news
// and not from the last request. It also ends the IsRefreshing lock, which holds Update to one
// open request.
void TutorialManager::RefreshBoardClass::Reset(TutorialManager& manager) {
    mLastRefreshTime = Time::Now();
    IsRefreshing = false;
    manager.mPreventRefreshBoard = false;
}

Task<> TutorialManager::ConnectingToSocket() {
    Log::Information("TRY TO CONNECT SOCKET");
    co_await Socket()->SetGameData(mGameId, mEncryptionKey, TextOf(MyId()),
                                   _game.Guard([this](const Json& table) { OnReceivedMessageFromWebSocket(table); }));
}

// The pause is set on each call while the line is down, but the attempt to reconnect is spaced by
// checkRate. OnSocketOpened is where LineDown is cleared.
void TutorialManager::CheckSocket() {
    const bool wanted = !endGame && mGameMode == GameMode::Socket;
    // However it was lost; the next opening ends it.
    if (wanted && !Socket()->IsOpen())
        GamePaused.Set(Cause::LineDown);
    if (reconnectCheck.IsDue(checkRate, wanted))
        _game.Run(TryToConnectSocketAgain());
}

Task<> TutorialManager::TryToConnectSocketAgain() {
    // CheckSocket starts this whenever its check is due, even with the line up, so an open socket
    // has to end it here before any loading mark shows.
    if (endGame || mGameMode != GameMode::Socket || Socket()->IsOpen())
        co_return;
    Hub()->LoadingPopUp->Show();
    Hub()->ShowConnectionText(true);
    co_await ConnectingToSocket();
    Log::Warning("TryToConnectSocketAgain Tutorial");
    mPreventRefreshBoard = false;
    co_await RealDelay(RefreshAfterReconnect);
    ForceRefresh();
}

// Asks for the board directly, past the conditions in RefreshBoardClass::Update, so it also works
// on the player's own turn. The work is posted to the frame loop and has not run when this
// returns.
void TutorialManager::ForceRefresh() {
    FrameLoop::Post(_game.Guard([this] {
        mRefreshBoardData.Reset(*this);
        if (!Hub()->LoadingPopUp.IsShowing())
            Hud()->ShowLoading(true);
        mPreventRefreshBoard = false;
        preventSelect = false;
        ForgetAnswersOfTheLostLine();
        RefreshBoard();
        // The loading mark goes after LoadingMarkSeconds whether or not the answer has come, so a
        // lost answer cannot leave it up.
        ActionScheduler::Instance()->CallAction(_game.Guard([] { Hud()->ShowLoading(false); }), LoadingMarkSeconds,
                                                false);
    }));
}

void TutorialManager::ForgetAnswersOfTheLostLine() {
    // A hint asked for on a lost line never comes; the button must not stay locked.
    useHint = false;
    // Nor does the answer that would resume the game after the forced hint.
    if (!Hub()->mForceHintBtn()->ActiveSelf())
        ResumeAfterForcedHint();
}

void TutorialManager::OnFocusChanged(bool focused) {
    // Whatever shows, so that a clip that goes on by itself meanwhile cannot start the clock behind the player's
    // back; only the refresh on return waits for a game on the line.
    GamePaused.Set(Cause::Away, !focused);
    auto* hub = Hub();
    const auto* gif = hub->PopUpGifHandler.IfBuilt();
    // The popup and gif states and the first index of step03 keep the refresh back, as do the
    // earlier steps and API mode. The gif handler is looked up with IfBuilt and may be null, hence
    // the test before show.
    if (!focused || CurrentStep() < Steps::step03 || mGameMode == GameMode::API || hub->Step3PopUpHandler.IsShowing() ||
        hub->Step3_01PopUpHandler.IsShowing() || (gif && gif->show) ||
        (CurrentStep() == Steps::step03 && CurrentIndex() == 0))
        return;
    // With the line down, its opening brings the snapshot.
    if (Socket()->IsOpen()) {
        ForceRefresh();
        Log::Information("SOCKET STATUS : {0}", Socket()->IsOpen());
    }
}

void TutorialManager::OnSocketOpened() {
    GamePaused.Clear(Cause::LineDown);
    // The mode is switched to Socket only further down, so this test tells a reopened line from
    // the first opening, which has no earlier word or hint to settle.
    if (mGameMode == GameMode::Socket) {
        ForgetAnswersOfTheLostLine();
        // A word on the old line may or may not have reached the server; the snapshot asked for here tells.
        _line.Reopened();
        GamePaused.Clear(Cause::Verdict);
        RefreshBoard();
    }
    SetGameMode(GameMode::Socket);
    Hub()->LoadingPopUp->Hide();
    Hud()->ShowLoading(false);
}

void TutorialManager::OnUnreadableFrame() {
    // It may have been the word's verdict, and on the player's turn nothing else asks for the board again.
    if (!_wordOut || !_line.KeptOnLine())
        return;
    // The word goes back to being unsettled and the clock runs on. The snapshot asked for next
    // goes through the FETCH_DATA branch, which either finds the verdict in it or sends the word
    // again.
    _line.KeptUnheard();
    GamePaused.Clear(Cause::Verdict);
    RefreshBoard();
}

void TutorialManager::OnSocketRetrying() {
    if (mGameMode == GameMode::Socket)
        Hub()->ShowConnectionText(true);
}

} // namespace Tessaron::Tutorial
