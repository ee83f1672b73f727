#pragma once

#include <QString>

/// Durations, given in whole seconds, as texts.
namespace Helpers::TimeHelper {

enum class TimeFormat { HourMinute, DayHour, MinuteSecond, Second, Minute, Day, Hour };

/// "05:09" below an hour, else "02:05:09" with the hours of the day. A countdown that has run out reads "00:00".
QString GetTimeStyle(qint64 seconds);

/// These use the unit words of the selected language, and raise an ArgumentError for an unknown format.
QString GetFormattedTimeString(qint64 seconds, TimeFormat format, bool largestUnitOnly = false);
QString GetFullFormattedTimeString(qint64 seconds, TimeFormat format);
QString GetLargestUnitString(qint64 seconds, TimeFormat format);

} // namespace Helpers::TimeHelper
