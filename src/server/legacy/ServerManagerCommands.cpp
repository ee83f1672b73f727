/*
 * Turns each server command of the game into one request description and hands it, with the
 * caller's callback, to CommandRequest. Three small builders fill in the RequestStruct; no command
 * reads a reply itself, so the outcome is a matter for the callback. Values travel in the URL, as
 * fields of a JSON object or as bare text, and that choice belongs to the route, so it must not
 * change on this side alone.
 */
#include "server/legacy/ServerManager.h"

#include "foundation/core/PlayerIdentity.h"
#include "foundation/log/ShareLogClass.h"
#include "foundation/text/TextOf.h"
#include "server/Money.h"

#include <QUrl>

namespace Tessaron::Server {

namespace {

// The name is separate from the path and need not match it: both overloads of CommandGetStats post
// to one path under two names. Paths are passed on as written, some with a closing slash and some
// without, so keep each ending as it is.
RequestStruct Get(const QString& apiName, const QString& path, const Json& body = {}) {
    return {.apiName = apiName, .url = path, .method = "GET", .reqBody = body};
}

// Commands without fields either leave the body out, which passes a default-constructed Json, or
// pass Json::Object() explicitly. Keep the form that a route already has.
RequestStruct Post(const QString& apiName, const QString& path, const Json& body = {}) {
    return {.apiName = apiName, .url = path, .method = "POST", .reqBody = body};
}

// The text goes into reqBodyString and reqBody stays at its default, so a word, board or token
// travels without JSON around it.
RequestStruct PostRaw(const QString& apiName, const QString& path, const QString& body) {
    return {.apiName = apiName, .url = path, .method = "POST", .reqBodyString = body};
}

/// Keeps an id that came from outside within its place in the path.
QString Segment(const QString& id) {
    // A slash or question mark would otherwise start a new part of the URL: "a/b?c" becomes
    // "a%2Fb%3Fc". Ids sent inside a JSON body do not need this.
    return QUrl::toPercentEncoding(id);
}

} // namespace

void ServerManager::CommandStartNewGame(int type, ReplyCallback callback) {
    // The number is sent as text, so type 2 gives {"type": "2"} and not a bare 2.
    CommandRequest(Post("start_game", "/run/start_game/", Json::Object({{"type", TextOf(type)}})), std::move(callback));
}

void ServerManager::CommandFetchBoard(int gameId, bool includeHistory, ReplyCallback callback) {
    // Game id 0 sends nothing and drops the callback without calling it, so a caller must not wait
    // for an answer then. Other values, negative ones included, go through.
    if (gameId == 0)
        return;
    const Json body = Json::Object({{"includeHistory", TextOf(includeHistory)}});
    // For game 42 the path is "/run/42/fetch_board/". An int turned into text holds nothing that
    // needs Segment.
    CommandRequest(Post("fetch_board", "/run/" + TextOf(gameId) + "/fetch_board/", body), std::move(callback));
}

void ServerManager::CommandTimeOut(int gameId, ReplyCallback callback) {
    CommandRequest(Post("timedout", "/run/" + TextOf(gameId) + "/timedout/", Json::Object()), std::move(callback));
}

// The game id is a string here, unlike in CommandFetchBoard, so it has to pass through Segment
// before it joins the path.
void ServerManager::CommandPauseGame(const QString& gameId, ReplyCallback callback) {
    CommandRequest(Post("pause", "/run/" + Segment(gameId) + "/pause/game"), std::move(callback));
}

void ServerManager::CommandUnPauseGame(const QString& gameId, ReplyCallback callback) {
    CommandRequest(Post("unpause", "/run/" + Segment(gameId) + "/unpause/game"), std::move(callback));
}

// The path names no game, so the board text is all that this command supplies for working out a
// hint.
void ServerManager::CommandGetOptionalHint(const QString& board, ReplyCallback callback) {
    CommandRequest(PostRaw("optional/hint", "/run/optional/hint", board), std::move(callback));
}

// The word is sent bare, while CommandAddWord and CommandRemoveWord wrap theirs in an "entry"
// field.
void ServerManager::CommandCheckWordValidate(const QString& word, ReplyCallback callback) {
    CommandRequest(PostRaw("validate-word", "/run/validate-word", word), std::move(callback));
}

void ServerManager::CommandGetLastGamesHistory(ReplyCallback callback) {
    CommandRequest(Post("lastGames", "/run/lastGames"), std::move(callback));
}

// Requesting, cancelling and confirming a match name the other player by the same key,
// DefaultKeys::friendId, so a change to it reaches all three.
void ServerManager::CommandRequestFriendlyMatch(const QString& id, ReplyCallback callback) {
    RequestStruct request =
        Post("friendly/request", "/run/friendly/request", Json::Object({{DefaultKeys::friendId, id}}));
    // An invitation whose answer was lost may have gone out: the waiting screen, not a dialog, says what follows.
    request.quietWhenGivenUp = true;
    // The request is moved away here, so its flag must be set before this line. Cancelling and
    // confirming leave that flag at its default.
    CommandRequest(std::move(request), std::move(callback));
}

void ServerManager::CommandCancelFriendlyMatch(const QString& id, ReplyCallback callback) {
    CommandRequest(
        Post("friendly/request/cancel", "/run/friendly/request/cancel", Json::Object({{DefaultKeys::friendId, id}})),
        std::move(callback));
}

void ServerManager::CommandConfirmFriendlyMatch(const QString& id, ReplyCallback callback) {
    CommandRequest(Post("friendly/confirm", "/run/friendly/confirm", Json::Object({{DefaultKeys::friendId, id}})),
                   std::move(callback));
}

void ServerManager::CommandGetEvents(const std::vector<int>& privateEvents, const std::vector<int>& publicEvents,
                                     bool isBusy, ReplyCallback callback) {
    // The two lists stay in separate fields, and an empty one is not left out. The busy flag is
    // passed as a bool, not as text like includeHistory.
    const Json body =
        Json::Object({{"ids", ToJson(privateEvents)}, {"publicEventIds", ToJson(publicEvents)}, {"busy", isBusy}});
    // The one command here that asks for the side queue; the others keep that parameter's default.
    CommandRequest(Post("events", "/user/events", body), std::move(callback), /*sideQueue=*/true);
}

void ServerManager::CommandGetMedals(const QString& id, ReplyCallback callback) {
    CommandRequest(Post("medals", "/user/stat/medals/", Json::Object({{"id", id}})), std::move(callback));
}

// Shares its path with the overload below. Only the "id" field in the body tells the two requests
// apart for the server, and only the name does so on this side.
void ServerManager::CommandGetStats(const QString& id, ReplyCallback callback) {
    CommandRequest(Post("stat/honors/id", "/user/stat/honors/", Json::Object({{"id", id}})), std::move(callback));
}

void ServerManager::CommandGetStats(ReplyCallback callback) {
    CommandRequest(Post("stat/honors", "/user/stat/honors/", Json::Object()), std::move(callback));
}

void ServerManager::CommandChangeName(const QString& name, const QString& id, ReplyCallback callback) {
    const Json body = Json::Object({{"display_name", name}});
    // The id is part of the path and is encoded; the new name is a JSON value and goes in
    // unchanged, without a check for an empty one.
    CommandRequest(Post("ChangeName", "/user/" + Segment(id) + "/", body), std::move(callback));
}

void ServerManager::CommandGetFriendlyMatchCount(ReplyCallback callback) {
    CommandRequest(Get("today-friendly-match-count", "/user/today-friendly-match-count/", Json::Object()),
                   std::move(callback));
}

void ServerManager::CommandResetXp(ReplyCallback callback) {
    CommandRequest(Post("reset-xp", "/user/reset-xp/", Json::Object()), std::move(callback));
}

void ServerManager::CommandSendLog(ReplyCallback callback) {
    // The log text is gathered while this line runs, so entries written later are not part of what
    // is sent.
    CommandRequest(PostRaw("send-log", "/user/send-log/", ShareLogClass::CreatTextData()), std::move(callback));
}

void ServerManager::CommandRegisterFirebase(const QString& token, ReplyCallback callback) {
    CommandRequest(PostRaw("gcm", "/user/gcm/", token), std::move(callback));
}

void ServerManager::CommandAddWord(const QString& word, ReplyCallback callback) {
    CommandRequest(Post("suggestion/add", "/suggestion/add", Json::Object({{"entry", word}})), std::move(callback));
}

void ServerManager::CommandRemoveWord(const QString& word, ReplyCallback callback) {
    CommandRequest(Post("suggestion/remove", "/suggestion/remove", Json::Object({{"entry", word}})),
                   std::move(callback));
}

// The ranking commands take no player and no page: the path alone chooses the table, and the
// near-me forms differ only by a last segment.
void ServerManager::CommandGetSeasonLeaderboad(ReplyCallback callback) {
    CommandRequest(Get("ranking/season", "/user/ranking/season/"), std::move(callback));
}

void ServerManager::CommandGetSeasonLeaderboardNearMe(ReplyCallback callback) {
    CommandRequest(Get("ranking/season/near-me", "/user/ranking/season/near-me/"), std::move(callback));
}

void ServerManager::CommandGetTotalLeaderboard(ReplyCallback callback) {
    CommandRequest(Get("ranking/total", "/user/ranking/total/"), std::move(callback));
}

void ServerManager::CommandGetTotalLeaderboardNearMe(ReplyCallback callback) {
    CommandRequest(Get("ranking/total/near-me", "/user/ranking/total/near-me/"), std::move(callback));
}

void ServerManager::CommandGetXpLeaderboard(ReplyCallback callback) {
    CommandRequest(Get("ranking/xp", "/user/ranking/xp/"), std::move(callback));
}

void ServerManager::CommandGetXpLeaderboardNearMe(ReplyCallback callback) {
    CommandRequest(Get("ranking/xp/near-me", "/user/ranking/xp/near-me/"), std::move(callback));
}

void ServerManager::CommandGetLastSeasonStats(ReplyCallback callback) {
    CommandRequest(Get("last-season-stats", "/user/ranking/get/last-season-stats"), std::move(callback));
}

void ServerManager::CommandGetLastSeasonWinners(ReplyCallback callback) {
    CommandRequest(Get("last-season-winners", "/user/ranking/get/last-season-winners"), std::move(callback));
}

void ServerManager::CommandGetLeaguePrize(ReplyCallback callback) {
    CommandRequest(Get("prize-list", "/user/prize-list"), std::move(callback));
}

// The prize id travels in the body as text, 7 as "7", so it needs no path encoding.
void ServerManager::CommandUseLeaguePrize(int id, ReplyCallback callback) {
    CommandRequest(Post("give-prize", "/user/give-prize", Json::Object({{"id", TextOf(id)}})), std::move(callback));
}

// None of the coin commands names an amount; the path alone says what the coins are for.
void ServerManager::CommandIncreaseCoinWatchAdd(ReplyCallback callback) {
    CommandRequest(Post("coin/video/1", "/user/coin/video/1"), std::move(callback));
}

void ServerManager::CommandIncreaseCoinTelegram(ReplyCallback callback) {
    CommandRequest(Post("coin/telegram", "/user/coin/telegram"), std::move(callback));
}

void ServerManager::CommandIncreaseCoinInstagram(ReplyCallback callback) {
    CommandRequest(Post("coin/instagram", "/user/coin/instagram"), std::move(callback));
}

void ServerManager::CommandIncreaseCoinVote(ReplyCallback callback) {
    CommandRequest(Post("coin/vote", "/user/coin/vote"), std::move(callback));
}

void ServerManager::CommandGetDailyReward(ReplyCallback callback) {
    CommandRequest(Post("daily_prize", "/user/daily_prize"), std::move(callback));
}

void ServerManager::CommandGetLevelUpReward(const QString& id, ReplyCallback callback) {
    // Here the id is a path segment and must be encoded, unlike the prize id of
    // CommandUseLeaguePrize.
    CommandRequest(Get("give-levelup-prize", "/user/give-levelup-prize/" + Segment(id), Json::Object()),
                   std::move(callback));
}

void ServerManager::CommandAddStoreOrderItemsByType(const QString& name, const QString& purchaseType,
                                                    ReplyCallback callback) {
    // The purchase type is plain text that passes unchanged, so the caller answers for its
    // spelling.
    const Json body = Json::Object({{"item", name}, {"purchaseType", purchaseType}});
    CommandRequest(Post("orders/add", "/store/orders/add", body), std::move(callback));
}

void ServerManager::CommandGetStoreItemsByType(StoreItemType type, ReplyCallback callback) {
    // The enumerator's name goes out as it stands: COIN_PACKAGE asks for
    // "/store/items?type=COIN_PACKAGE". Renaming an enumerator therefore changes the request. The
    // names hold only letters and underscores, so the query needs no encoding.
    CommandRequest(Get("/store/items/" + NameOf(type), "/store/items?type=" + NameOf(type)), std::move(callback));
}

void ServerManager::CommandGetBuyUrl(const QString& id, int price, ReplyCallback callback) {
    // The price comes in toman and the amount goes out in rials: at ten rials to a toman, 5000 is
    // sent as 50000. Callers must pass the unconverted price, or it is multiplied twice.
    const Json body = Json::Object({{"amount", price * RialsPerToman},
                                    {"description", id},
                                    {"mobile", PlayerIdentity::Get().PhoneNumber()},
                                    {"email", ""}});
    CommandRequest(Post("Get Url ZarinPal", "/user/create_payment/", body), std::move(callback));
}

// The energy calls live under "/users/", whereas the other player commands use "/user/".
void ServerManager::GetUserEnergy(ReplyCallback callback) {
    CommandRequest(Get("energy", "/users/energy/", Json::Object()), std::move(callback));
}

void ServerManager::GetEnergyConfig(ReplyCallback callback) {
    CommandRequest(Get("energy-config", "/users/energy/config/", Json::Object()), std::move(callback));
}

void ServerManager::CommandBuyEnergy(const QString& id, const QString& transactionType, int amount,
                                     ReplyCallback callback) {
    const Json body = Json::Object({{"transactionId", id}, {"transactionType", transactionType}, {"amount", amount}});
    // The type is added to the name, so purchases of different types carry different names while
    // sharing one path.
    CommandRequest(Post("GetEnergy " + transactionType, "/users/energy/increase/", body), std::move(callback));
}

} // namespace Tessaron::Server
