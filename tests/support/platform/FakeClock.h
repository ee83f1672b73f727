#pragma once

#include "platform/Clock.h"
#include "platform/core/FrameLoop.h"

/// Starts on a fixed day and follows the frame loop's real time, also across a reset of the loop.
class FakeClock : public Platform::Clock {
public:
    FakeClock() {
        FrameLoop::OnFrameStart().Add(&_scope, [this] { _elapsed += Time::Delta(TimeKind::Real); });
    }

    QDateTime Now() const override { return start.addMSecs(qRound64(_elapsed * 1000)); }
    QDateTime DeviceNow() const override { return Now().addSecs(deviceError).toOffsetFromUtc(utcOffset); }

    /// Lets time pass without frames, as while the app is closed or in the background.
    void Jump(double seconds) { _elapsed += seconds; }

    QDateTime start{QDate(2025, 3, 10), QTime(8, 0), Qt::UTC};
    /// How many seconds the device's own clock is ahead.
    qint64 deviceError = 0;
    /// Tehran's, in seconds.
    int utcOffset = 12600;

private:
    double _elapsed = 0;
    Scope _scope;
};
