#include "platform/log/SystemLog.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Lifetime.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>

#include <atomic>

namespace Platform {
namespace {

struct Listeners {
    Event<LogType, QString> onMessage;
};

void Announce(LogType type, const QString& message) {
    PerProcess<Listeners>().onMessage.Raise(type, message);
}

/// Listeners live on the main thread; a line from any other waits there for the next frame.
void AnnounceOnMainThread(LogType type, const QString& message) {
    if (qApp && QThread::currentThread() == qApp->thread())
        Announce(type, message);
    else
        FrameLoop::Post([type, message] { Announce(type, message); });
}

LogType TypeOf(QtMsgType type) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        return LogType::Error;
    return type == QtWarningMsg ? LogType::Warning : LogType::Log;
}

/// Listens in on Qt's messages; the handler that was there before still gets each of them.
class QtMessageTap {
public:
    QtMessageTap() { previous = qInstallMessageHandler(Handle); }
    ~QtMessageTap() { qInstallMessageHandler(previous); }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (const QtMessageHandler handler = previous)
            handler(type, context, message);
        AnnounceOnMainThread(TypeOf(type), message);
    }

    static inline std::atomic<QtMessageHandler> previous;
};

} // namespace

void SystemLog::Write(LogType type, const QString& line) {
    if (LogOutput* output = LogOutput::Find())
        output->Print(type, line);
    AnnounceOnMainThread(type, line);
}

Event<LogType, QString>& SystemLog::OnMessage() {
    PerProcess<QtMessageTap>();
    return PerProcess<Listeners>().onMessage;
}

QString SystemLog::Timestamp(const QString& format) {
    return QDateTime::currentDateTime().toString(format);
}

} // namespace Platform
