#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace DevServer {

enum class MatchKind { Random, Friendly, Tutorial };

enum class FinishType { None = 0, Normal = 1, GaveUp = 2, TimedOut = 3, NotMatched = 4, LeftApp = 5, NotStarted = 6 };

struct Seat {
    int userId = 0;
    bool ready = false;
    bool won = false;
    int timeouts = 0;
    int hints = 0;
    int timeResets = 0;
    int shields = 0;
};

/// The state of a match apart from its board.
struct Run {
    int id = 0;
    MatchKind kind = MatchKind::Random;
    /// The key of the socket's cipher.
    QByteArray key;
    /// Red, then blue once there is a rival.
    std::vector<Seat> seats;
    /// By the match's own clock, which stands still during a pause; nothing until the turn's timer has started.
    std::optional<qint64> timerStartedAt = {};
    std::optional<qint64> pausedAt = {};
    std::vector<int> hint = {};
    QString lastWord = {};
    QString incorrectWord = {};
    FinishType finishType = FinishType::None;
    qint64 endedAt = 0;

    bool IsFinished() const { return finishType != FinishType::None; }
    bool HasBegun() const { return seats.size() == 2 && seats.front().ready && seats.back().ready; }
};

} // namespace DevServer
