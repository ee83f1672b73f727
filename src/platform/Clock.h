#pragma once

#include "platform/core/Service.h"

#include <QDateTime>

namespace Platform {

/// The date and time. For durations inside one run of the app see Time.
class Clock : public Service<Clock> {
public:
    /// In UTC. It ignores changes of the device's clock, also across a restart of the app.
    virtual QDateTime Now() const = 0;
    /// What the device's own clock shows, in its time zone.
    virtual QDateTime DeviceNow() const = 0;
};

} // namespace Platform
