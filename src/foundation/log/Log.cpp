#include "foundation/log/Log.h"

#include "foundation/text/Placeholders.h"
#include "platform/core/Lifetime.h"
#include "platform/log/SystemLog.h"

#include <mutex>

namespace Log {
namespace {

struct Settings {
    std::optional<Level> minimum;
    QString outputTemplate;
};

/// Any thread may log, so the settings are read under a lock rather than kept with the running app.
struct GuardedSettings {
    std::mutex lock;
    Settings settings;
};

/// Never destroyed: lines may still come while static objects are torn down at exit.
GuardedSettings& Current() {
    static auto* current = new GuardedSettings;
    return *current;
}

void Set(Settings settings) {
    const std::scoped_lock guard(Current().lock);
    Current().settings = std::move(settings);
}

Settings Get() {
    const std::scoped_lock guard(Current().lock);
    return Current().settings;
}

/// Forgets the settings when the running app ends, as if they had been kept with it.
struct CloseAtEnd {
    ~CloseAtEnd() { Close(); }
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
    PerProcess<CloseAtEnd>();
    Set({minimum, outputTemplate});
}

void Close() {
    Set({});
}

void Write(Level level, const QString& message, const QStringList& values, Platform::LogSource source) {
    const Settings settings = Get();
    if (!settings.minimum || level < *settings.minimum)
        return;
    const QString line = RenderLine(settings.outputTemplate, level, RenderMessage(message, values));
    Platform::SystemLog::Write(TypeOf(level), line.trimmed(), source);
}

} // namespace Log
