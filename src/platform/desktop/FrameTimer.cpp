/*
 * Turns a repeating Qt timer into frame steps, passing on the measured time since the last step
 * instead of the nominal interval.
 */
#include "platform/desktop/FrameTimer.h"

#include "platform/core/FrameLoop.h"

namespace Platform {
namespace {

constexpr int DefaultRate = 60;

} // namespace

FrameTimer::FrameTimer() {
    _sinceStart.start();
    _timer.setTimerType(Qt::PreciseTimer);
    _timer.callOnTimeout([this] { Step(); });
    SetRate(DefaultRate);
}

void FrameTimer::SetRate(int framesPerSecond) {
    // Whole milliseconds: a rate of 60 gives 16 ms, and zero or less falls back to DefaultRate.
    _timer.start(1000 / (framesPerSecond > 0 ? framesPerSecond : DefaultRate));
}

void FrameTimer::Step() {
    const qint64 now = _sinceStart.nsecsElapsed();
    const std::chrono::duration<double> length = std::chrono::nanoseconds(now - std::exchange(_lastFrameAt, now));
    FrameLoop::Step(std::min(length.count(), LongestFrame));
}

} // namespace Platform
