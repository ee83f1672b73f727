#pragma once

#include "platform/core/Event.h"
#include "server/legacy/DefaultKeys.h"
#include "server/legacy/ReplyCallback.h"
#include "server/legacy/RequestStruct.h"
#include "server/legacy/StoreItemType.h"

#include <deque>

namespace Tessaron::Server {

struct ResponseData;

/// The older way to the game server: commands wait in a queue, go out one at a time and answer through a callback.
/// A failed request is sent again; when failures pile up it is given up and a dialog tells the player why. The busy
/// overlay stays for the flow that raised it to lift. No command ever raises an error. The queue ends with its scene,
/// dropping what still waits.
class ServerManager : public Scope {
public:
    static ServerManager* Instance();
    void CallEmpty() {}

    /// The side queue is for the events poll, which neither waits behind other commands nor opens an error dialog.
    void CommandRequest(RequestStruct request, ReplyCallback callback = {}, bool sideQueue = false);
    /// The fail action runs after every failed attempt.
    void CommandRefreshToken(Action doneAction, Action failAction = {});
    /// Runs the action when the device is online, and otherwise tells the player, except during a match.
    void TestConnection(Action action);

    /// Raised with the new access token.
    Event<const QString&> OnRefreshToken;

    // Matches

    void CommandStartNewGame(int type, ReplyCallback callback = {});
    /// The reply holds the game run in either of two shapes: read it with `FetchedRun`. Game 0 is never asked for.
    void CommandFetchBoard(int gameId, bool includeHistory, ReplyCallback callback = {});
    void CommandTimeOut(int gameId, ReplyCallback callback = {});
    void CommandPauseGame(const QString& gameId, ReplyCallback callback = {});
    void CommandUnPauseGame(const QString& gameId, ReplyCallback callback = {});
    void CommandGetOptionalHint(const QString& board, ReplyCallback callback = {});
    void CommandCheckWordValidate(const QString& word, ReplyCallback callback = {});
    void CommandGetLastGamesHistory(ReplyCallback callback = {});
    /// Opens no connection dialog when given up: the invitation may have gone out all the same.
    void CommandRequestFriendlyMatch(const QString& id, ReplyCallback callback = {});
    void CommandCancelFriendlyMatch(const QString& id, ReplyCallback callback = {});
    void CommandConfirmFriendlyMatch(const QString& id, ReplyCallback callback = {});

    // The player and support

    void CommandGetEvents(const std::vector<int>& privateEvents, const std::vector<int>& publicEvents, bool isBusy,
                          ReplyCallback callback = {});
    void CommandGetMedals(const QString& id, ReplyCallback callback = {});
    void CommandGetStats(const QString& id, ReplyCallback callback = {});
    void CommandGetStats(ReplyCallback callback);
    void CommandChangeName(const QString& name, const QString& id, ReplyCallback callback = {});
    void CommandGetFriendlyMatchCount(ReplyCallback callback = {});
    void CommandResetXp(ReplyCallback callback = {});
    void CommandSendLog(ReplyCallback callback = {});
    /// The text is the whole body.
    void CommandRegisterFirebase(const QString& token, ReplyCallback callback = {});
    void CommandAddWord(const QString& word, ReplyCallback callback = {});
    void CommandRemoveWord(const QString& word, ReplyCallback callback = {});
    /// The server has no such check at present: nothing is sent and nothing calls back.
    void CommandCheckVPN(const ReplyCallback& /*callback*/) {}

    // Rankings and the trophy road

    void CommandGetSeasonLeaderboad(ReplyCallback callback = {});
    void CommandGetSeasonLeaderboardNearMe(ReplyCallback callback = {});
    void CommandGetTotalLeaderboard(ReplyCallback callback = {});
    void CommandGetTotalLeaderboardNearMe(ReplyCallback callback = {});
    void CommandGetXpLeaderboard(ReplyCallback callback = {});
    void CommandGetXpLeaderboardNearMe(ReplyCallback callback = {});
    void CommandGetLastSeasonStats(ReplyCallback callback = {});
    void CommandGetLastSeasonWinners(ReplyCallback callback = {});
    void CommandGetLeaguePrize(ReplyCallback callback = {});
    void CommandUseLeaguePrize(int id, ReplyCallback callback = {});

    // Coins, orders and energy

    void CommandIncreaseCoinWatchAdd(ReplyCallback callback = {});
    void CommandIncreaseCoinTelegram(ReplyCallback callback = {});
    void CommandIncreaseCoinInstagram(ReplyCallback callback = {});
    void CommandIncreaseCoinVote(ReplyCallback callback = {});
    void CommandGetDailyReward(ReplyCallback callback = {});
    void CommandGetLevelUpReward(const QString& id, ReplyCallback callback = {});
    void CommandAddStoreOrderItemsByType(const QString& name, const QString& purchaseType, ReplyCallback callback = {});
    void CommandGetStoreItemsByType(StoreItemType type, ReplyCallback callback = {});
    /// The price is in Toman.
    void CommandGetBuyUrl(const QString& id, int price, ReplyCallback callback = {});
    void GetUserEnergy(ReplyCallback callback = {});
    void GetEnergyConfig(ReplyCallback callback = {});
    void CommandBuyEnergy(const QString& id, const QString& transactionType, int amount, ReplyCallback callback = {});

    /// True when the request that the queue finished last got an answer, readable or not: false after a give-up.
    bool WasAnswered() const { return timeOutCounter == 0; }

private:
    struct Pending {
        RequestStruct request;
        ReplyCallback callback;
        bool sideQueue = false;
        /// How often it was refused with status 401.
        int refusals = 0;
    };

    struct Queue {
        std::deque<Pending> requests;
        bool isSending = false;
    };

    void RunNewRequest(Pending pending);
    Task<> SendAll(Queue* queue);
    Task<> SendOne(Pending pending);
    void HandleReply(Pending pending, const ResponseData& response);
    static void Deliver(const Pending& pending, const QString& replyText);
    static void GiveUp(const Pending& pending);
    static void ShowNetworkError();
    static Task<> RunConnectionTest(Action action);

    Task<> RefreshWhileQueuesWait();
    Task<> RefreshToken(Action doneAction, Action failAction);
    Task<ResponseData> RequestTokens();

    Queue mAllRequests;
    Queue mSideRequests;
    bool RefreshingToken = false;
    /// Failed replies in a row, over both queues.
    int timeOutCounter = 0;
    /// Failed refresh attempts in a row.
    int loginCounter = 0;
};

} // namespace Tessaron::Server
