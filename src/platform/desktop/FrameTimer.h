#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace Platform {

/// Steps the frame loop from Qt's event loop, whether or not the window is seen.
class FrameTimer {
public:
    /// A stall of the app counts as no more than this many seconds, so that it neither skips an animation nor runs out
    /// the time limit of a reply that is already waiting. Whatever must match the wall reads the Clock.
    static constexpr double LongestFrame = 1.0 / 3;

    FrameTimer();

    void SetRate(int framesPerSecond);

private:
    void Step();

    QElapsedTimer _sinceStart;
    qint64 _lastFrameAt = 0;
    QTimer _timer;
};

} // namespace Platform
