#include "platform/log/SystemLog.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Lifetime.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>

#include <atomic>
#include <mutex>

namespace Platform {
namespace {

struct Listeners {
    Event<LogType, QString, LogSource> onMessage;
};

void Announce(LogType type, const QString& message, LogSource source) {
    PerProcess<Listeners>().onMessage.Raise(type, message, source);
}

/// Listeners live on the main thread; a line from any other waits there for the next frame.
void AnnounceOnMainThread(LogType type, const QString& message, LogSource source) {
    // Before the application there is no main thread to wait on, and nobody listens.
    if (!qApp)
        return;
    if (QThread::currentThread() == qApp->thread())
        Announce(type, message, source);
    else
        FrameLoop::Post([type, message, source] { Announce(type, message, source); });
}

/// A mask that logs while it works would come back into itself: what it writes goes out as it is.
thread_local bool masking = false;

QString Masked(const QString& line) {
    const LineMask* mask = LineMask::Find();
    if (!mask || masking)
        return line;
    masking = true;
    struct Done {
        ~Done() { masking = false; }
    } done;
    return mask->Apply(line);
}

LogType TypeOf(QtMsgType type) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        return LogType::Error;
    return type == QtWarningMsg ? LogType::Warning : LogType::Log;
}

/// How Qt prints a message while no output is installed: before the platform and after it.
std::atomic<QtMessageHandler> qtPrinter;
std::atomic<QtMessageHandler> qtListener;

void HandleQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QString line = Masked(message);
    if (const QtMessageHandler listener = qtListener)
        listener(type, context, line);
    if (LogOutput* output = LogOutput::Find())
        output->Print(TypeOf(type), line);
    else if (const QtMessageHandler print = qtPrinter)
        print(type, context, line);
    AnnounceOnMainThread(TypeOf(type), line, LogSource::Game);
}

} // namespace

void SystemLog::Install() {
    static std::once_flag installed;
    std::call_once(installed, [] { qtPrinter = qInstallMessageHandler(HandleQtMessage); });
}

QtMessageHandler SystemLog::SetQtListener(QtMessageHandler listener) {
    Install();
    return qtListener.exchange(listener);
}

void SystemLog::Write(LogType type, const QString& line, LogSource source) {
    const QString masked = Masked(line);
    if (LogOutput* output = LogOutput::Find())
        output->Print(type, masked);
    AnnounceOnMainThread(type, masked, source);
}

Event<LogType, QString, LogSource>& SystemLog::OnMessage() {
    Install();
    return PerProcess<Listeners>().onMessage;
}

QString SystemLog::Timestamp(const QString& format) {
    return QDateTime::currentDateTime().toString(format);
}

} // namespace Platform
