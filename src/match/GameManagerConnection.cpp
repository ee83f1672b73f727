#include "accounts/profile/ProfileService.h"
#include "foundation/log/Log.h"
#include "foundation/ui/UIManager.h"
#include "match/GameManager.h"
#include "match/hud/HudPage.h"
#include "match/states/StateFactory.h"
#include "match/states/WaitForReady.h"
#include "server/socket/ServerComunnicator.h"
#include "server/socket/StompFrame.h"

namespace Tessaron {

using Server::Socket::ServerComunnicator;
using Service::Profile::ProfileService;

namespace {

constexpr double FirstConnectionPause = 1;
/// The server has called the match off by then.
constexpr double StartDeadline = 30;
constexpr double CheckRate = 3;
constexpr double RefreshAfterAttempt = 2;
constexpr double LoadingMarkSeconds = 2;
/// Pauses before a snapshot whose answer could not be read is asked for again: the first, doubled up to the last.
constexpr double FirstAskAgainPause = 1;
constexpr double LongestAskAgainPause = 8;
/// Without a readable frame for so long, a line that delivers only what cannot be read counts as lost.
constexpr double UnreadableLineLimit = 30;

bool IsSocketOpen() {
    return ServerComunnicator::Instance()->IsOpen();
}

} // namespace

void GameManager::SetGameMode(GameMode mode) {
    mGameMode = mode;
    Log::Information("Game Mode : {0}", mode);
}

bool GameManager::CanRetrySocket() const {
    return IsLive() || mGameMode == GameMode::Socket;
}

Task<bool> GameManager::ConnectingToSocket() {
    return ServerComunnicator::Instance()->SetGameData(
        CurrentGameRunDto.id, CurrentGameRunDto.encryption_key, TextOf(playerUserId),
        _match.Guard([this](const Json& table) { OnReceivedMessageFromWebSocket(table); }));
}

Task<> GameManager::OpenFirstConnection() {
    const auto* socket = ServerComunnicator::Instance();
    double lastHeard = Time::Now(TimeKind::Real);
    while (IsIn<Manager::WaitForReady>()) {
        // The player cannot leave while waiting, so a wait that no message is going to end must end here. It counts
        // from the last moment the line was up, and an attempt under way may still open it.
        if (IsSocketOpen() && !CurrentGameRunDto.IsFinished())
            lastHeard = Time::Now(TimeKind::Real);
        else if (!socket->IsConnecting() && Time::Now(TimeKind::Real) > lastHeard + StartDeadline) {
            const bool lineFailed = !IsSocketOpen();
            EndConnection();
            SetState(GameEventListner::StateFactory::GetCanceledMatchState(lineFailed));
            co_return;
        }
        // The socket follows its first failure with an attempt of its own.
        if (mGameMode == GameMode::API && !socket->IsConnecting())
            co_await ConnectingToSocket();
        co_await RealDelay(FirstConnectionPause);
    }
}

void GameManager::OnSocketOpened() {
    const bool reopened = mGameMode == GameMode::Socket;
    socketIsLostConnection = false;
    _lineAliveAt = Time::Now(TimeKind::Real);
    SetGameMode(GameMode::Socket);
    refreshBoardData.Reset();
    Hud()->ShowLoading(false);
    Hud()->ShowConnectionText(false);
    if (reopened) {
        // Whichever attempt opened the line, the overlay that any of them showed has done its work.
        if (Hud()->IsShowing())
            UI::UIManager::Instance()->mLoadingPopUp->Hide();
        _line.Reopened();
        _answersLostWithLine = true;
        CatchUp();
    }
    if (_exitOwed && !CurrentGameRunDto.IsFinished())
        SendToWebSocket(StompFrame::FAST_EXIT, Move());
}

void GameManager::OnUnreadableFrame() {
    // The frame may have been the answer that the next message waits for, and nothing else would end that wait.
    // Once a catch-up runs, it asks again in its own time: an answer per frame would let unreadable frames multiply.
    if (_catchUp.IsRunning())
        _askAgain = true;
    else
        CatchUp();
}

void GameManager::CatchUp() {
    _catchingUp = true;
    _catchUp.Stop();
    _catchUp = _match.Run(CatchingUp());
}

Task<> GameManager::CatchingUp() {
    _lineAliveAt = std::max(_lineAliveAt, Time::Now(TimeKind::Real));
    const auto lineLost = [this] { return Time::Now(TimeKind::Real) > _lineAliveAt + UnreadableLineLimit; };
    for (double pause = FirstAskAgainPause;; pause = std::min(2 * pause, LongestAskAgainPause)) {
        _askAgain = false;
        FetchBehindAll();
        ForceRefresh();
        co_await WaitUntil([this, lineLost] { return _askAgain || lineLost(); });
        const double askAt = Time::Now(TimeKind::Real) + pause;
        co_await WaitUntil([askAt, lineLost] { return Time::Now(TimeKind::Real) >= askAt || lineLost(); });
        if (lineLost()) {
            Log::Warning("No readable frame for {Seconds} s: the line counts as lost", UnreadableLineLimit);
            ServerComunnicator::Instance()->Drop();
            co_return;
        }
    }
}

void GameManager::EndCatchUp() {
    _catchingUp = false;
    _catchUpAsked = false;
    _answersLostWithLine = false;
    _catchUp.Stop();
}

void GameManager::OnSocketRetrying() {
    Hud()->ShowConnectionText(true);
    socketIsLostConnection = true;
}

void GameManager::CheckSocket() {
    if (_reconnectCheck.IsDue(CheckRate, mGameMode == GameMode::Socket && (Hud()->IsShowing() || _exitOwed) &&
                                             !CurrentGameRunDto.IsFinished()))
        _match.Run(Reconnect());
}

Task<> GameManager::Reconnect() {
    {
        auto* overlay = UI::UIManager::Instance()->mLoadingPopUp;
        // A player who gave up and left is not held up by attempts made on their behalf.
        const bool shows = Hud()->IsShowing() && !Hud()->IsShowingLoading();
        if (shows)
            overlay->Show();
        auto hideOverlay = qScopeGuard(overlay->Guard([overlay, shows] {
            if (shows)
                overlay->Hide();
        }));

        if (!co_await ConnectingToSocket()) {
            // The screen is the newer attempt's to settle.
            hideOverlay.dismiss();
            co_return;
        }
        const bool open = IsSocketOpen();
        Log::Information("Socket is connected : {0}", open);
        Hud()->ShowLoading(true);
        Hud()->ShowConnectionText(!open);
        socketIsLostConnection = !open;
    }
    co_await RealDelay(RefreshAfterAttempt);
    ForceRefresh();
}

void GameManager::ForceRefresh() {
    if (!CurrentGameRunDto.IsFinished())
        _match.Run(RefreshBehindLoadingMark());
}

Task<> GameManager::RefreshBehindLoadingMark() {
    // The last answer may never come, and the fetch must not wait for it.
    _line.Heard();
    Hud()->ShowLoading(true);
    Log::Information("Force Refresh : {GameId} Move Index : {MoveIndex}", CurrentGameRunDto.id,
                     CurrentGameRunDto.move_index);
    FetchDataControl();
    co_await RealDelay(LoadingMarkSeconds);
    // While the line is down the mark stays, so that each attempt does not flash the busy overlay.
    if (IsSocketOpen())
        Hud()->ShowLoading(false);
}

void GameManager::EndMatchLeftBehind() {
    if (_exitOwed && IsSocketOpen())
        ServerComunnicator::Instance()->Send(StompFrame::FAST_EXIT, ProfileService::Instance()->GetDisplayName(),
                                             playerUserId, Move());
    // Otherwise the server ends it by its time-outs.
    EndConnection();
    SetState(nullptr);
}

void GameManager::EndConnection() {
    mGameMode = GameMode::API;
    _match.EndScope();
    ServerComunnicator::Instance()->Close();
    _line.Clear();
    socketIsLostConnection = false;
    EndCatchUp();
    _exitOwed = false;
    Hud()->ShowConnectionText(false);
}

} // namespace Tessaron
