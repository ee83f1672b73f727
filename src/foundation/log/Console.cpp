#include "foundation/log/Console.h"

#include "platform/core/Lifetime.h"

namespace {

struct ConsoleState {
    bool show = false;
};

} // namespace

void Console::OnEnable() {
    Platform::SystemLog::OnMessage().Add(this, std::bind_front(&Console::Capture, this));
}

void Console::OnDisable() {
    Platform::SystemLog::OnMessage().Remove(this);
}

QStringList Console::Logs() const {
    const std::scoped_lock guard(_logsLock);
    return logs;
}

void Console::ClearAllLogs() {
    const std::scoped_lock guard(_logsLock);
    logs.clear();
}

void Console::Capture(Platform::LogType type, const QString& message) {
    if (type == Platform::LogType::Warning && !allowShowWarnings)
        return;
    const std::scoped_lock guard(_logsLock);
    logs.append(message);
    if (logs.size() >= LogSizeLimit)
        logs.removeFirst();
}

void Console::ChangeState() {
    bool& show = PerProcess<ConsoleState>().show;
    show = !show;
    if (show)
        SetActive(true);
}

void Console::Log(const QString& message, Platform::LogType type) {
    if (Instance() && PerProcess<ConsoleState>().show)
        Instance()->Capture(type, message);
}
