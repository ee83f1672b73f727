/*
 * Turns a match into the JSON that the client reads. `RunJson` takes players, board and clocks
 * from the match and the account details from the world, and changes neither. The start time, the
 * last word and the wrong word are left out, rather than sent empty, when there are none.
 */
#include "devserver/match/run/RunJson.h"

#include "devserver/core/World.h"
#include "devserver/match/run/Match.h"

namespace DevServer {
namespace {

Json PlayerJson(const Match& match, const Seat& seat, const Account& account) {
    // `value()` relies on the seat belonging to this match; a seat from another one would throw.
    const Side side = match.SideOf(seat.userId).value();
    return {{"userId", seat.userId},
            {"display_name", account.name},
            {"avatarName", account.avatar},
            {"side", side == Side::Red ? "red" : "blue"},
            {"turn", side == match.Rules().OnTurn()},
            {"ready", seat.ready},
            {"won", seat.won},
            {"timeoutCount", seat.timeouts},
            {"hintCount", seat.hints},
            {"resetTimeCount", seat.timeResets},
            {"shieldCount", seat.shields}};
}

Json HistoryJson(const Game& game) {
    Json history = Json::array();
    for (const Attempt& attempt : game.History()) {
        // The size is read before the entry is added, so the ids count from 0.
        history.push_back({{"id", history.size()},
                           {"_turn", attempt.side == Side::Red ? 1 : 2},
                           {"_word", ToText(attempt.word)},
                           {"_incorrect", !attempt.accepted}});
    }
    return history;
}

} // namespace

Json RunJson(const Match& match, World& world, bool withHistory) {
    const Run& run = match.State();
    Json players = Json::array();
    for (const Seat& seat : run.seats)
        players.push_back(PlayerJson(match, seat, world.Get(seat.userId)));

    // The end is in world time and stays 0 until the match finishes, which also puts `timespent`
    // back to 0.
    Json json = {{"id", run.id},
                 {"friendly", run.kind == MatchKind::Friendly},
                 {"encryption_key", run.key.toBase64().toStdString()},
                 {"move_index", match.Rules().MoveIndex()},
                 {"timespent", run.IsFinished() ? 0 : match.TimeSpent()},
                 {"hint", run.hint},
                 {"finishType", static_cast<int>(run.finishType)},
                 {"end_timestamp", run.endedAt}};
    json["players"] = std::move(players);
    json["clientState"] = match.Rules().CurrentBoard().State();
    // Turns the match's clock into world time: at 10000 with 2000 ms of pauses, a timer started at
    // 5000 on the match's clock has run for 3000, so this gives 7000.
    if (run.timerStartedAt)
        json["start_timestamp"] = world.Now() - match.TimeSpent();
    if (!run.incorrectWord.isEmpty())
        json["incorrect_word"] = run.incorrectWord;
    if (!run.lastWord.isEmpty())
        json["last_word"] = run.lastWord;
    if (withHistory)
        json["history"] = HistoryJson(match.Rules());
    return json;
}

} // namespace DevServer
