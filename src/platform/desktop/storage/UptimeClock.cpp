/*
 * Works out when the machine started and keeps that in clock.json under the boot's id. A later run
 * in the same boot takes the stored start, so changing the device's clock in between does not move
 * Now.
 */
#include "platform/desktop/storage/UptimeClock.h"

#include "platform/desktop/storage/StoredTable.h"

#include <QSysInfo>

#include <ctime>

namespace Platform {

TimeReading TimeReading::FromSystem() {
    static const QString bootId = QSysInfo::bootUniqueId();
    timespec uptime{};
    clock_gettime(CLOCK_BOOTTIME, &uptime);
    return {QDateTime::currentDateTimeUtc(), uptime.tv_sec * 1000 + uptime.tv_nsec / 1'000'000, bootId};
}

UptimeClock::UptimeClock(const QString& folder, std::function<TimeReading()> read) : _read(std::move(read)) {
    const TimeReading now = _read();
    StoredTable table(folder + "/clock.json");
    if (!table.IsReadable())
        table.SetAside({});
    const Json boot = table.Get("boot");
    // Without a boot id two starts could not be told apart, so the stored time is not used then.
    if (!now.bootId.isEmpty() && boot["id"] == now.bootId && boot["time"].IsNumber()) {
        _bootedAt = boot["time"].ToInt64();
        return;
    }
    // A device time of 1,000,000 ms and an uptime of 5,000 ms put the start at 995,000.
    _bootedAt = now.deviceTime.toMSecsSinceEpoch() - now.uptime;
    table.Set("boot", Json::Object({{"id", now.bootId}, {"time", _bootedAt}}));
}

} // namespace Platform
