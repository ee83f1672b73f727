/*
 * Appends events to a file as they come, but only once collection has been switched on.
 */
#include "platform/desktop/kits/FileAnalytics.h"

#include "platform/core/Json.h"

namespace Platform {

FileAnalytics::FileAnalytics(const QString& folder) : _file(folder + "/analytics.jsonl") {
    // WriteOnly alone empties the file of the run before. Unbuffered, a line is handed to the
    // system at once and outlives a crash of the app.
    _file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

void FileAnalytics::LogEvent(const QString& name, const AnalyticsParameters& parameters) {
    if (!_isCollecting || !_file.isOpen())
        return;
    Json values = Json::Object();
    for (const AnalyticsParameter& parameter : parameters)
        values.Set(parameter.name, std::visit([](const auto& value) { return Json(value); }, parameter.value));
    _file.write(Json::Object({{"event", name}, {"parameters", values}}).Dump().toUtf8() + '\n');
}

} // namespace Platform
