#include "foundation/log/Log.h"

#include "platform/core/Lifetime.h"
#include "platform/log/SystemLog.h"

#include <QRegularExpression>

namespace Log {
namespace {

struct Settings {
    std::optional<Level> minimum;
    QString outputTemplate;
};

/// "{Name}", "{Name,width}" or "{Name:format}". A negative width aligns to the left.
struct Placeholder {
    QString name;
    int width = 0;
    QString format;
};

/// Replaces each placeholder for which `valueOf` has a value. Values are never searched for further placeholders.
QString Fill(const QString& text, const std::function<std::optional<QString>(const Placeholder&)>& valueOf) {
    static const QRegularExpression pattern(R"(\{@?(\w+)(?:,(-?\d{1,2}))?(?::([^{}]+))?\})");
    QString filled;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        const Placeholder placeholder{match.captured(1), match.captured(2).toInt(), match.captured(3)};
        if (const auto value = valueOf(placeholder)) {
            filled += text.sliced(copied, match.capturedStart() - copied);
            filled += QString("%1").arg(*value, placeholder.width);
            copied = match.capturedEnd();
        }
    }
    return filled + text.sliced(copied);
}

QString RenderMessage(const QString& message, QStringList values) {
    return Fill(message, [&](const Placeholder&) {
        return values.isEmpty() ? std::nullopt : std::optional(values.takeFirst());
    });
}

QString NameOf(Level level) {
    static const QStringList names{"Verbose", "Debug", "Information", "Warning", "Error", "Fatal"};
    return names[static_cast<int>(level)];
}

QString RenderLine(const QString& outputTemplate, Level level, const QString& message) {
    return Fill(outputTemplate, [&](const Placeholder& field) -> QString {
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
