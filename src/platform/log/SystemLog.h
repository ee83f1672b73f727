#pragma once

#include "platform/core/Event.h"
#include "platform/core/Service.h"
#include "platform/log/LogSource.h"

#include <QtGlobal>

namespace Platform {

enum class LogType { Log, Warning, Error };

/// Where the log's lines are printed. Without one, Qt's messages are printed as Qt prints them, and no other line is.
class LogOutput : public Service<LogOutput> {
public:
    /// Called on the thread that logs, which may be any.
    virtual void Print(LogType type, const QString& line) = 0;
};

/// Takes out of every line what none may show wherever it stands, such as the device's own uuid. The layer that knows
/// those values installs it. Called on the thread that logs, which may be any.
class LineMask : public Service<LineMask> {
public:
    virtual QString Apply(const QString& line) const = 0;
};

/// The one stream of the game's and Qt's messages. Every line that enters it is masked, whichever way it comes.
namespace SystemLog {

/// Takes over Qt's messages. First thing in the process, so that nothing is written past the mask; once is enough.
void Install();

/// Hears each of Qt's messages too, as masked, besides the log; null stops. Gives the listener that was there before.
/// Tests hear Qt's warnings this way.
QtMessageHandler SetQtListener(QtMessageHandler listener);

/// From any thread.
void Write(LogType type, const QString& line, LogSource source = LogSource::Game);

/// Raised on the main thread for every written line and for Qt's own messages, whichever thread they come from.
Event<LogType, QString, LogSource>& OnMessage();

/// The local time in one of QDateTime's formats.
QString Timestamp(const QString& format);

} // namespace SystemLog
} // namespace Platform
