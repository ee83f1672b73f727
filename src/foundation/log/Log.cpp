#include "foundation/log/Log.h"

#include "foundation/text/Placeholders.h"
#include "platform/core/Lifetime.h"
#include "platform/log/SystemLog.h"

namespace Log {
namespace {

struct Settings {
    std::optional<Level> minimum;
    QString outputTemplate;
};

QString RenderMessage(const QString& message, QStringList values) {
    return FillPlaceholders(message, [&](const Placeholder&) {
        return values.isEmpty() ? std::nullopt : std::optional(values.takeFirst());
    });
}

QString NameOf(Level level) {
    static const QStringList names{"Verbose", "Debug", "Information", "Warning", "Error", "Fatal"};
    return names[static_cast<int>(level)];
}

QString RenderLine(const QString& outputTemplate, Level level, const QString& message) {
    return FillPlaceholders(outputTemplate, [&](const Placeholder& field) -> QString {
        if (field.name == "Timestamp")
            return Platform::SystemLog::Timestamp(QString(field.format).replace("fff", "zzz"));
        if (field.name == "Level")
            return NameOf(level);
        if (field.name == "Message")
            return message;
        return field.name == "NewLine" ? "\n" : "";
    });
}

Platform::LogType TypeOf(Level level) {
    if (level >= Level::Error)
        return Platform::LogType::Error;
    return level == Level::Warning ? Platform::LogType::Warning : Platform::LogType::Log;
}

} // namespace

void Configure(Level minimum, const QString& outputTemplate) {
    PerProcess<Settings>() = {minimum, outputTemplate};
}

void Close() {
    PerProcess<Settings>() = {};
}

void Write(Level level, const QString& message, const QStringList& values) {
    const Settings& settings = PerProcess<Settings>();
    if (!settings.minimum || level < *settings.minimum)
        return;
    const QString line = RenderLine(settings.outputTemplate, level, RenderMessage(message, values));
    Platform::SystemLog::Write(TypeOf(level), line.trimmed());
}

} // namespace Log
