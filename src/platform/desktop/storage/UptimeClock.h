#pragma once

#include "platform/Clock.h"

namespace Platform {

/// What the operating system says about the time.
struct TimeReading {
    QDateTime deviceTime;
    /// Milliseconds since the machine started, sleep included. Nobody can set it.
    qint64 uptime = 0;
    /// Changes whenever the machine starts.
    QString bootId;

    static TimeReading FromSystem();
};

/// Notes once per start of the machine when that was, and adds the uptime. After the machine's next start the device's
/// clock is the only witness left, so it is believed again; that also keeps a wrong time from lasting for ever.
class UptimeClock : public Clock {
public:
    explicit UptimeClock(const QString& folder, std::function<TimeReading()> read = TimeReading::FromSystem);

    QDateTime Now() const override { return QDateTime::fromMSecsSinceEpoch(_bootedAt + _read().uptime, Qt::UTC); }
    QDateTime DeviceNow() const override { return _read().deviceTime.toLocalTime(); }

private:
    std::function<TimeReading()> _read;
    qint64 _bootedAt = 0;
};

} // namespace Platform
