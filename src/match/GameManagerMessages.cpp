#include "accounts/profile/ProfileService.h"
#include "foundation/log/Log.h"
#include "foundation/ui/UIManager.h"
#include "match/GameManager.h"
#include "match/states/AbstractRunningGameState.h"
#include "match/states/StateFactory.h"
#include "server/errors/BusinessException.h"
#include "server/socket/ServerComunnicator.h"
#include "server/socket/StompFrame.h"

namespace Tessaron {

using Server::Socket::ServerComunnicator;
using Service::Profile::ProfileService;

MoveDto GameManager::Move(Cells indices, bool ai) const {
    return {.gameId = CurrentGameRunDto.id,
            .indices = std::move(indices),
            .moveIndex = CurrentGameRunDto.move_index,
            .ai = ai};
}

void GameManager::SendToWebSocket(const QString& type, const MoveDto& move, bool includeHistory,
                                  const QString& itemCode) {
    if (!ServerComunnicator::Instance()->IsOpen()) {
        Log::Information("Socket Disconnected i cant send " + type + " request");
        return;
    }
    // On a slow line the polls would otherwise pile up in front of the player's moves.
    if (type == StompFrame::FETCH_DATA && std::ranges::count(_outbox, type, &Outgoing::type) > 0)
        return;
    _outbox.push_back({type, move, includeHistory, itemCode});
    SendNext();
}

void GameManager::SendCommandOnSocket(const QString& type, const MoveDto& move, bool includeHistory) {
    if (!ServerComunnicator::Instance()->IsOpen()) {
        Log::Information("Socket is disconnected, command: " + type + " cannot be sent");
        throw Exceptions::SocketConnectionException();
    }
    SendToWebSocket(type, move, includeHistory);
    _answersLostWithLine = false;
    // A command that goes out while catching up, such as a time-out after its pause, must be seen by the snapshot
    // that ends it.
    if (_catchingUp) {
        FetchBehindAll();
        FetchDataControl();
    }
}

void GameManager::FetchBehindAll() {
    _catchUpAsked = false;
    std::erase_if(_outbox, [](const Outgoing& next) { return next.type == StompFrame::FETCH_DATA; });
}

void GameManager::SendNext() {
    auto* socket = ServerComunnicator::Instance();
    if (socketInProcess || _outbox.empty() || !socket->IsOpen())
        return;
    const Outgoing next = std::move(_outbox.front());
    _outbox.pop_front();
    socketInProcess = true;
    _catchUpAsked = _catchUpAsked || (_catchingUp && next.type == StompFrame::FETCH_DATA);
    Log::Information("{0} with move index:  {1}", next.type, next.move.moveIndex);
    socket->Send(next.type, ProfileService::Instance()->GetDisplayName(), playerUserId, next.move, next.includeHistory,
                 next.itemCode);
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
    socketInProcess = false;
    SendNext();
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
