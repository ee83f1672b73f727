#pragma once

#include "devserver/core/Json.h"

#include <vector>

namespace DevServer {

/// A match that had a winner.
struct PlayedMatch {
    int id = 0;
    bool friendly = false;
    qint64 endedAt = 0;
    int winnerId = 0;
    int loserId = 0;
    int winnerCups = 0;
    int cupsLost = 0;
    /// The final run with its words, as JSON text.
    QString run;

    bool Involves(int userId) const { return userId == winnerId || userId == loserId; }
};

/// The played matches, which outlast a restart.
class Archive {
public:
    void Add(PlayedMatch match) { _matches.push_back(std::move(match)); }

    const PlayedMatch* Find(int gameId) const;
    /// The player's game history, newest first.
    Json LastGames(int userId) const;
    int Wins(int userId, int againstId) const;
    /// The day is Tehran's.
    int FriendlyMatchesOnDayOf(qint64 time, int userId) const;

    void Save(Json& state) const;
    void Load(const Json& state);

private:
    std::vector<PlayedMatch> _matches;
};

} // namespace DevServer
