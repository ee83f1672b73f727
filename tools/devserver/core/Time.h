#pragma once

#include <QtGlobal>

namespace DevServer {

// The server's times and durations are milliseconds.
constexpr qint64 Second = 1000;
constexpr qint64 Minute = 60 * Second;
constexpr qint64 Hour = 60 * Minute;
constexpr qint64 Day = 24 * Hour;

/// Rounds up, so that a client that counts down never arrives early; 0 for a time that has passed.
constexpr int WholeSeconds(qint64 duration) {
    return duration > 0 ? static_cast<int>((duration + Second - 1) / Second) : 0;
}

} // namespace DevServer
