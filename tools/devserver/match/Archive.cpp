/*
 * Holds the matches that had a winner in the order in which they were added, and answers questions
 * about them by going through the whole list. Nothing is indexed or removed, so the cost of a
 * lookup grows with the number of matches played.
 */
#include "devserver/match/Archive.h"

#include "devserver/core/Time.h"

namespace DevServer {

DEVSERVER_JSON(PlayedMatch, id, friendly, endedAt, winnerId, loserId, winnerCups, cupsLost, run)

namespace {

constexpr std::size_t GamesListed = 20;

// Numbers the days by Tehran's midnight, at UTC+3:30: 20:29 UTC is 23:59 there, and 20:30 UTC
// already belongs to the next day.
qint64 TehranDay(qint64 time) {
    return (time + 3 * Hour + 30 * Minute) / Day;
}

} // namespace

// The pointer leads into the vector, so it must not be kept across a later Add.
const PlayedMatch* Archive::Find(int gameId) const {
    const auto found = std::ranges::find(_matches, gameId, &PlayedMatch::id);
    return found == _matches.end() ? nullptr : &*found;
}

Json Archive::LastGames(int userId) const {
    Json games = Json::array();
    // Goes backwards because Add appends. Matches of others are skipped without counting towards
    // the limit.
    for (auto match = _matches.rbegin(); match != _matches.rend() && games.size() < GamesListed; ++match) {
        if (!match->Involves(userId))
            continue;
        games.push_back({{"id", match->id},
                         {"players", Parse(match->run.toUtf8()).at("players")},
                         {"winner_cups", match->winnerCups}});
        // The key is left out, not sent as 0, when the loser lost no cups.
        if (match->cupsLost > 0)
            games.back()["loser_cups"] = match->cupsLost;
    }
    return games;
}

// Counts one direction: a win of the second player over the first is not included.
int Archive::Wins(int userId, int againstId) const {
    return static_cast<int>(std::ranges::count_if(
        _matches, [=](const PlayedMatch& match) { return match.winnerId == userId && match.loserId == againstId; }));
}

int Archive::FriendlyMatchesOnDayOf(qint64 time, int userId) const {
    return static_cast<int>(std::ranges::count_if(_matches, [=](const PlayedMatch& match) {
        return match.friendly && match.Involves(userId) && TehranDay(match.endedAt) == TehranDay(time);
    }));
}

void Archive::Save(Json& state) const {
    state["playedMatches"] = _matches;
}

void Archive::Load(const Json& state) {
    ReadIfPresent(state, "playedMatches", _matches);
}

} // namespace DevServer
