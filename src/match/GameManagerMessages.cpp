#include "accounts/profile/ProfileService.h"
#include "foundation/log/Log.h"
#include "foundation/ui/UIManager.h"
#include "match/GameManager.h"
#include "match/states/AbstractRunningGameState.h"
#include "match/states/StateFactory.h"
#include "server/errors/BusinessException.h"
#include "server/socket/StompFrame.h"

namespace Tessaron {

using Service::Profile::ProfileService;

MoveDto GameManager::Move(Cells indices, bool ai) const {
    return {.gameId = CurrentGameRunDto.id,
            .indices = std::move(indices),
            .moveIndex = CurrentGameRunDto.move_index,
            .ai = ai};
}

Server::Socket::MatchLine::Options GameManager::LineOptions() {
    return {.onePerAnswer = true,
            .senderName = [] { return ProfileService::Instance()->GetDisplayName(); },
            .senderId = [this] { return playerUserId; },
            .onSent = [this](const Server::Socket::MatchLine::Outgoing& message) { OnSent(message); },
            .onChatLost = [](const Server::Socket::MatchLine::Outgoing&) { UI::UIManager::Instance()->ChatNotSent(); }};
}

void GameManager::SendToWebSocket(const QString& type, const MoveDto& move, bool includeHistory,
                                  const QString& itemCode) {
    _line.Post({type, move, includeHistory, itemCode});
}

void GameManager::SendCommandOnSocket(const QString& type, const MoveDto& move) {
    _line.Keep({type, move});
    // The catch-up's end sends it, once its snapshot has told that it is still wanted.
    if (_catchingUp)
        Log::Information("The {Type} waits for the catch-up", type);
    else
        SendKeptMove();
}

void GameManager::SendKeptMove() {
    if (_line.SendKept())
        _answersLostWithLine = false;
}

bool GameManager::RefusesPurchase() const {
    if (_line.IsOpen() && !_catchingUp)
        return false;
    UI::UIManager::Instance()->LineIsDown();
    return true;
}

void GameManager::FetchBehindAll() {
    _catchUpAsked = false;
    _line.Remove(StompFrame::FETCH_DATA);
}

void GameManager::OnSent(const Server::Socket::MatchLine::Outgoing& message) {
    _catchUpAsked = _catchUpAsked || (_catchingUp && message.type == StompFrame::FETCH_DATA);
    Log::Information("{0} with move index:  {1}", message.type, message.move.moveIndex);
}

void GameManager::FetchDataControl() {
    if (CurrentGameRunDto.IsFinished())
        return;
    SendToWebSocket(StompFrame::FETCH_DATA, Move());
    refreshBoardData.Reset();
}

void GameManager::OnReceivedMessageFromWebSocket(const Json& table) {
    GameCore::GameData message;
    try {
        message = FromJson<GameCore::GameData>(table);
    } catch (const JsonError& error) {
        Log::Warning("Dropped a match message: {Reason}", error);
        OnUnreadableFrame();
        return;
    }
    _lineAliveAt = Time::Now(TimeKind::Real);
    const bool catchUpAsked = _catchUpAsked;
    _line.Heard();
    if (Adopt(message))
        Deliver(message, catchUpAsked);
}

bool GameManager::Adopt(GameCore::GameData& message) {
    GameCore::GameRunDto& run = message.gameRunDto;
    const int moveIndex = CurrentGameRunDto.move_index;
    if (run.move_index < moveIndex && message.moveDto.moveIndex < moveIndex)
        return false;
    if (run.move_index > moveIndex)
        lastGameRunDto = CurrentGameRunDto;
    if (run.id == 0) {
        run = CurrentGameRunDto;
    } else {
        // A reconnect needs the key again.
        run.KeepKeyOf(CurrentGameRunDto);
        CurrentGameRunDto = run;
    }
    return true;
}

void GameManager::Deliver(const GameCore::GameData& message, bool catchUpAsked) {
    // A snapshot from before the catch-up's fetch went out may not have seen what went out before that fetch.
    const bool mayCatchUp = _catchingUp && catchUpAsked && message.type == StompFrame::FETCH_DATA;
    try {
        State()->OnReceivedData(message);
    } catch (const Exceptions::InsufficientCoinException&) {
        UI::UIManager::Instance()->NeedCoin();
    } catch (const Exceptions::NotApplicableException&) {
        FetchDataControl();
    }

    // A refusal cuts the state's end check short, and a finished run is never polled again.
    if (CurrentGameRunDto.IsFinished() && IsIn<Manager::AbstractRunningGameState>()) {
        SetState(GameEventListner::StateFactory::GetGameFinishedState());
    } else if (mayCatchUp) {
        // Even a later snapshot may have been published before the server had a command that was sent earlier:
        // the rival's polls answer at any time. Only one that shows every command settles the catch-up, unless
        // the command went out on a line that is gone, and whose answer is gone with it.
        if (_answersLostWithLine || !State()->AwaitsAnswer()) {
            EndCatchUp();
            State()->OnCaughtUp();
        } else if (message.senderUserId == playerUserId) {
            _askAgain = true;
        }
    }
}

} // namespace Tessaron
