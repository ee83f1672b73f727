/*
 * Turns a count of seconds into a clock text or into numbers with localized unit words. The
 * two-unit texts split the count by the larger unit and give the remainder in the smaller one.
 * Formats that name a single unit all end in GetLargestUnitString, which also rejects unknown
 * values.
 */
#include "foundation/text/TimeHelper.h"

#include "foundation/text/Localize.h"

#include <QTime>

namespace Helpers::TimeHelper {
namespace {

struct Unit {
    qint64 seconds;
    const char* key;
};

constexpr Unit Second{1, "TITLE_COMMON_SECOND"};
constexpr Unit Minute{60, "TITLE_COMMON_MINUTE"};
constexpr Unit Hour{60 * Minute.seconds, "TITLE_COMMON_HOUR"};
constexpr Unit Day{24 * Hour.seconds, "TITLE_COMMON_DAY"};

QString InUnit(qint64 seconds, Unit unit) {
    return TextOf(seconds / unit.seconds) + ' ' + Localize(unit.key);
}

// 90000 seconds in Day and Hour give 1 day, and the remaining 3600 give 1 hour.
QString InUnits(qint64 seconds, Unit large, Unit small) {
    return InUnit(seconds, large) + ' ' + Localize("TITLE_COMMON_COMMA") + ' ' + InUnit(seconds % large.seconds, small);
}

} // namespace

QString GetTimeStyle(qint64 seconds) {
    // Without the clamp, -1 would wrap round to 23:59:59. The pattern below goes by the full
    // count, so 90000 reads "01:00:00" and not "00:00".
    const auto withinDay = static_cast<int>(std::max<qint64>(seconds, 0) % Day.seconds);
    return QTime(0, 0).addSecs(withinDay).toString(seconds < Hour.seconds ? "mm:ss" : "HH:mm:ss");
}

QString GetFormattedTimeString(qint64 seconds, TimeFormat format, bool largestUnitOnly) {
    return largestUnitOnly ? GetLargestUnitString(seconds, format) : GetFullFormattedTimeString(seconds, format);
}

QString GetFullFormattedTimeString(qint64 seconds, TimeFormat format) {
    switch (format) {
    case TimeFormat::DayHour:
        return InUnits(seconds, Day, Hour);
    case TimeFormat::HourMinute:
        return InUnits(seconds, Hour, Minute);
    case TimeFormat::MinuteSecond:
        return InUnits(seconds, Minute, Second);
    default:
        return GetLargestUnitString(seconds, format);
    }
}

QString GetLargestUnitString(qint64 seconds, TimeFormat format) {
    switch (format) {
    case TimeFormat::DayHour:
    case TimeFormat::Day:
        return InUnit(seconds, Day);
    case TimeFormat::HourMinute:
    case TimeFormat::Hour:
        return InUnit(seconds, Hour);
    case TimeFormat::MinuteSecond:
    case TimeFormat::Minute:
        return InUnit(seconds, Minute);
    case TimeFormat::Second:
        // Seconds leave out whole minutes, so 125 gives 5; the larger units are not reduced, so
        // 7200 in Minute gives 120.
        return InUnit(seconds % Minute.seconds, Second);
    }
    throw ArgumentError("Invalid format specified");
}

} // namespace Helpers::TimeHelper
