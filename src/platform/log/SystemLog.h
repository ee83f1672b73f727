#pragma once

#include "platform/core/Event.h"
#include "platform/core/Service.h"

namespace Platform {

enum class LogType { Log, Warning, Error };

/// Where the log's lines are printed. Without one they are not.
class LogOutput : public Service<LogOutput> {
public:
    /// Called on the thread that logs, which may be any.
    virtual void Print(LogType type, const QString& line) = 0;
};

/// The one stream of the game's and Qt's messages.
namespace SystemLog {

/// From any thread.
void Write(LogType type, const QString& line);

/// Raised on the main thread for every written line and for Qt's own messages, whichever thread they come from.
Event<LogType, QString>& OnMessage();

/// The local time in one of QDateTime's formats.
QString Timestamp(const QString& format);

} // namespace SystemLog
} // namespace Platform
