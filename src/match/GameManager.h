#pragma once

#include "foundation/core/SceneSingleton.h"
#include "match/ExitGamePopup.h"
#include "match/RefreshBoardClass.h"
#include "match/records/GameRunDto.h"
#include "match/records/HudPlayerData.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneFields.h"
#include "server/GameType.h"
#include "server/config/ConfigRecords.h"
#include "server/socket/CheckInternetConnectionClass.h"
#include "server/socket/MatchHooks.h"
#include "server/socket/MatchLine.h"
#include "server/socket/ReconnectCheck.h"
#include "server/socket/SocketMessages.h"

namespace Tessaron {

namespace GameCore {
struct GameData;
}
namespace InGame::Controller {
class BoardController;
}
namespace Manager {
class GameState;
}
namespace UI {
class HudPage;
}

/// The match controller of the main scene. It holds the run and the state, hands the player's actions and the socket's
/// messages to that state, and keeps the connection alive. There is none in the tutorial scene.
class GameManager : public Component, public SceneSingleton<GameManager>, public Server::Socket::MatchHooks {
    Q_OBJECT
    QML_ELEMENT

public:
    using Cells = std::vector<int>;

    SCENE_VALUE(int, pollSeconds, 1)
    SCENE_VALUE(int, connectionTestSeconds, 1)

    /// Called once per loading.
    void AfterLoadComplete();

    // Preparing a match, in this order

    void SetGameData(const GameCore::GameRunDto& run, Tessaron::GameType type);
    void SetPlayerData(const UI::HudPlayerData& rival);
    /// The fetched board that lists both players. It may leave out what the start of the game told, the key too.
    void SetGameDto(const Json& board) { CurrentGameRunDto = CurrentGameRunDto.UpdatedBy(board); }
    void SetRivalUserId(int userId) { rivalUserId = userId; }
    void StartGame();
    /// StartGame in the next frame.
    void QueueStartGame();
    /// Leaves the match, ending one left behind, and resets the in-match screen.
    void ResetData();

    // The player's actions. The paid ones raise an InsufficientCoinException, the shield also a LimitExceededException.

    void GetHint();
    void ResetTimer();
    void DefenceCastle();
    void TimeOut();
    void MoveConfirm(const Cells& cells);
    void MoveProgress(const Cells& cells);
    void RemoveAllAnswers(const Cells& cells);
    void SendEmoji(const QString& code);
    /// With the line down the player leaves at once, and the exit goes to the server once the line is back: the
    /// result page then shows what the server booked.
    void GiveUp();

    // Questions. All of them can be asked between matches too.

    bool BlockTile() const;
    /// While BlockTile holds, a power-up tapped cannot go, and the player is told why. True when it was refused.
    bool RefusesWhileBlocked() const;
    bool TimerBlocked() const;
    bool IsPlayerTurn() const;
    bool ImPlayer2() const;
    /// The own entry of the current run; an Error when there is none.
    const GameCore::PlayerData& OwnPlayer() const { return CurrentGameRunDto.GetPlayerByUserId(playerUserId); }
    /// How many cells the last move won for the player, and how many it took from the rival.
    int GetExpansionCount() const;
    int GetInvasionCount() const;
    /// Whether the current state is a State.
    template <class State>
    bool IsIn() const {
        return dynamic_cast<const State*>(gameState.get()) != nullptr;
    }

    // For the states

    void SetState(std::shared_ptr<Manager::GameState> state);
    static UI::HudPage* Hud();
    static InGame::Controller::BoardController* BoardController();
    /// The game and user ids, as support asks for them.
    QString GameAndUserLine() const { return GameAndUserLine(CurrentGameRunDto.id, playerUserId); }
    static QString GameAndUserLine(int gameId, int userId);
    void SwapTurn();
    void SetCurrencies(bool firstTime);
    /// A power-up whose list of prices is empty is off for the match.
    static bool Offers(const std::vector<int>& prices);
    void SetHintPrice();
    void SetTimerPrice();
    void SetShieldPrice();
    /// Lowers CurrentCoin by every purchase of the current run that it does not reflect yet.
    void SpendCoinsOnNewPurchases();
    void PoorConnection(bool poor) override;
    void ResetHUD();
    void Shake();

    // The socket

    /// A move of the current run.
    MoveDto Move(Cells indices = {}, bool ai = false) const;
    /// Messages go out one at a time, each when something has arrived since the last. With the line down, chat
    /// waits for it and the rest is dropped.
    void SendToWebSocket(const QString& type, const MoveDto& move, bool includeHistory = false,
                         const QString& itemCode = {});
    /// A command's move, kept until its verdict. With the line down, or while catching up, it waits: the snapshot
    /// that ends the catch-up tells what became of it.
    void SendCommandOnSocket(const QString& type, const MoveDto& move);
    /// Sends the kept move again, once a snapshot has shown that the server does not have it.
    void SendKeptMove();
    /// The kept move's verdict has come, or it is given up.
    void ReleaseMove() { _line.Release(); }
    bool MoveWaitsForLine() const { return _line.KeptWaits(); }
    /// Whether the kept move has ever gone out, so that the server may have had it.
    bool MoveEverSent() const { return _line.KeptEverSent(); }
    /// With the line down or catching up, a purchase would be made on a run that may be out of date, and its
    /// answer could not come: it is refused on screen, naming the line. True when it was.
    bool RefusesPurchase() const;
    void FetchDataControl();
    void RefreshBoard() { FetchDataControl(); }
    void ForceRefresh();
    void OnReceivedMessageFromWebSocket(const Json& table);
    bool CanRetrySocket() const override;
    void SetGameMode(GameMode mode);
    /// The socket has reopened, and the snapshot that tells what was missed has yet to arrive.
    bool IsCatchingUp() const { return _catchingUp; }

    int playerUserId = 0;
    int rivalUserId = 0;
    GameMode mGameMode = GameMode::API;
    Tessaron::GameType GameType = Tessaron::GameType::Normal;
    Config::Model::GameConfigData GameConfigData;
    /// The profile's coins when the match was prepared, less what has been bought since.
    int CurrentCoin = 0;
    int HintPrice = 0;
    int ResetTimerPrice = 0;
    int ShieldPrice = 0;
    UI::HudPlayerData rivalInfo;
    GameCore::GameRunDto CurrentGameRunDto;
    /// The run as it was just before the move index last advanced.
    GameCore::GameRunDto lastGameRunDto;
    /// Seconds that the rival's timer gets on top on this device.
    double clientsOffset = 0;
    bool socketIsLostConnection = false;
    RefreshBoardClass refreshBoardData{this};
    Tessaron::ExitGamePopup ExitGamePopup{this};

private:
    void OnCreated() override;
    void Update() override;
    void OnBackKey();
    bool IsLive() const;
    /// A copy, because a state may have itself replaced in the middle of a call.
    std::shared_ptr<Manager::GameState> State() const { return gameState; }

    void SpendCoin(int price);

    Server::Socket::MatchLine::Options LineOptions();
    void OnSent(const Server::Socket::MatchLine::Outgoing& message);
    /// Makes the message's run the current one, or gives it the current one when it has none. False when it is stale.
    bool Adopt(GameCore::GameData& message);
    /// `catchUpAsked` tells whether the catch-up's own fetch had gone out before this message came.
    void Deliver(const GameCore::GameData& message, bool catchUpAsked);

    /// False when a newer attempt or a close has taken over.
    Task<bool> ConnectingToSocket();
    Task<> OpenFirstConnection();
    void CheckSocket();
    Task<> Reconnect();
    Task<> RefreshBehindLoadingMark();
    void OnSocketOpened() override;
    void OnSocketRetrying() override;
    bool RetriesAfterClose() const override { return true; }
    void OnUnreadableFrame() override;
    /// Fetches the board, whose snapshot settles whatever may have been lost on the way.
    void CatchUp();
    /// Asks for snapshots until one settles the catch-up, one at a time and ever more slowly while the answers
    /// cannot be read; a line that brings nothing readable for long is given up, so that it is opened anew.
    Task<> CatchingUp();
    void EndCatchUp();
    /// Makes the next fetch go behind whatever waits, so that its snapshot answers for all of it.
    void FetchBehindAll();
    void EndConnection();
    /// Closes the connection; a match that still runs is ended as one left behind.
    void LeaveMatch();
    /// The match that the player gave up and left, which goes on out of sight until the server ends it.
    void EndMatchLeftBehind();

    std::shared_ptr<Manager::GameState> gameState;
    CheckInternetConnectionClass checkInternetConnection;
    Server::Socket::ReconnectCheck _reconnectCheck;
    Server::Socket::MatchLine _line{LineOptions()};
    bool _catchingUp = false;
    Routine _catchUp;
    /// Since the catch-up last asked, an answer was lost or did not settle it.
    bool _askAgain = false;
    /// The line has been reopened since the last command went out, so no answer to that command can come.
    bool _answersLostWithLine = false;
    /// Real time of the last readable frame, the line's opening or the start of a catch-up.
    double _lineAliveAt = 0;
    /// The catch-up's fetch has gone out, behind everything that waited, so the next snapshot has seen it all.
    bool _catchUpAsked = false;
    /// The player gave up and the server has not yet ended the match; with the line down the player has left.
    bool _exitOwed = false;
    /// The purchase counts that CurrentCoin reflects.
    GameCore::PlayerData _paidFor;
    /// Owns the waits of one match, so that none of them reaches into the next.
    Scope _match;
};

} // namespace Tessaron
