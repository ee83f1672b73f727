/*
 * Answers the HTTP requests about matches: starting one, fetching its board, reporting a time-out,
 * pausing, and the statistics of played ones. Handlers that act on a running match go through
 * `OwnMatch`, which ties the id in the path to the calling player. A board comes from the live
 * match if there is one, else from the archive, and both ways end in `BoardReply`. That picks the
 * content through `Board` and the wrapping by `boardShape`.
 */
#include "devserver/match/Matches.h"

#include "devserver/core/ErrorCode.h"
#include "devserver/core/Router.h"
#include "devserver/core/World.h"
#include "devserver/match/run/RunJson.h"

namespace DevServer {
namespace {

constexpr int RandomGameType = 3;

// The spelling must match exactly: "true" or a missing capital elsewhere is refused as malformed
// rather than read as false.
bool FlagText(const Call& call, const char* key) {
    const QString text = call.Text(key);
    if (text != "True" && text != "False")
        throw Malformed(QString(key) + " is neither True nor False");
    return text == "True";
}

} // namespace

void Matches::AddRoutes(Router& router) {
    router.Add("POST", "/api/run/start_game/", Bind(this, &Matches::StartGame));
    router.Add("POST", "/api/run/{int}/fetch_board/", Bind(this, &Matches::FetchBoard));
    router.Add("POST", "/api/run/{int}/timedout/", Bind(this, &Matches::ReportTimeOut));
    router.Add("POST", "/api/run/{int}/pause/game", [this](const Call& call) { return SetPaused(call, true); });
    router.Add("POST", "/api/run/{int}/unpause/game", [this](const Call& call) { return SetPaused(call, false); });
    router.Add("POST", "/api/run/lastGames",
               [this](const Call& call) { return Envelope(_archive.LastGames(call.Player().id)); });
    router.Add("GET", "/api/user/today-friendly-match-count/", [this](const Call& call) {
        return Envelope(_archive.FriendlyMatchesOnDayOf(_world.Now(), call.Player().id));
    });
}

// An unknown id and a match in which the caller has no seat both give null, so the handlers answer
// the two alike.
Match* Matches::OwnMatch(const Call& call) {
    Match* match = Find(call.PathInt());
    return match && match->SideOf(call.Player().id) ? match : nullptr;
}

Response Matches::StartGame(const Call& call) {
    // Checked before `Queue`, so that a malformed request cannot make the player join or wait for
    // a match.
    if (call.IntText("type") != RandomGameType)
        throw Malformed("there is no such game type");
    const Match* match = Queue(call.Player());
    return match ? Envelope(RunJson(*match, _world)) : Reply(ErrorCode::GameLocked);
}

Json Matches::Board(Json run, bool withHistory) {
    // A default `bernoulli_distribution` is true half the time, so about every other board is the
    // whole run and the rest are cut down to the fields below.
    if (std::bernoulli_distribution()(_shapes))
        return run;
    // The players by id, and what the word history shows of them.
    Json players = Json::array();
    for (const Json& player : run.at("players")) {
        Json named = {{"userId", player.at("userId")}};
        if (withHistory)
            named["avatarName"] = player.at("avatarName");
        players.push_back(std::move(named));
    }
    Json board = {{"players", std::move(players)}};
    // `at` throws when the key is absent, so a caller that asks for the history must pass a run
    // that was written with it.
    if (withHistory)
        board["history"] = run.at("history");
    return board;
}

Response Matches::BoardReply(const Json& run, bool withHistory) {
    const Json board = Board(run, withHistory);
    return boardShape == BoardShape::Envelope ? Envelope(board) : JsonReply(board);
}

Response Matches::FetchBoard(const Call& call) {
    const bool withHistory = FlagText(call, "includeHistory");
    // The live match comes first. The archive serves those that are no longer held whole, and
    // there the player must have taken part as well.
    if (const Match* match = OwnMatch(call))
        return BoardReply(RunJson(*match, _world, withHistory), withHistory);
    const PlayedMatch* played = _archive.Find(call.PathInt());
    if (!played || !played->Involves(call.Player().id))
        return Reply(ErrorCode::NotApplicable);
    return BoardReply(Parse(played->run.toUtf8()), withHistory);
}

Response Matches::ReportTimeOut(const Call& call) {
    Match* match = OwnMatch(call);
    // Goes through `Say` like any message of the player, so the match itself decides whether the
    // time-out holds; every verdict but `Success` becomes `NotApplicable`.
    const bool accepted = match && match->Say(call.Player().id, MessageType::TimeOut) == Verdict::Success;
    return Reply(accepted ? ErrorCode::None : ErrorCode::NotApplicable);
}

Response Matches::SetPaused(const Call& call, bool paused) {
    Match* match = OwnMatch(call);
    // Only the practice opponent has the patience.
    if (!match || !_world.Get(match->State().seats.back().userId).IsInhabitant())
        return Reply(ErrorCode::NotApplicable);
    if (paused)
        match->Pause();
    else
        match->Resume();
    // The reply does not depend on whether the call changed anything.
    return Reply(ErrorCode::None);
}

} // namespace DevServer
