/*
 * Gathers system log messages while enabled, and those passed to Log while the switch is on, in
 * one bounded list that a lock guards.
 */
#include "foundation/log/Console.h"

#include "platform/core/Lifetime.h"

#include <algorithm>

namespace {

// Kept per process, so the switch outlives the Console of one scene.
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
    QStringList messages;
    messages.reserve(logs.size());
    for (const Entry& entry : logs)
        messages << entry.message;
    return messages;
}

void Console::ClearAllLogs() {
    const std::scoped_lock guard(_logsLock);
    logs.clear();
    // The counter must equal the number of page entries in the list, so both are reset under one
    // lock.
    _pageMessages = 0;
}

void Console::Capture(Platform::LogType type, const QString& message, Platform::LogSource source) {
    if (type == Platform::LogType::Warning && !allowShowWarnings)
        return;
    const std::scoped_lock guard(_logsLock);
    const bool isPages = source == Platform::LogSource::Page;
    logs.append({message, isPages});
    // A page past its share gives up its own oldest message, never one of the game's.
    if (isPages && ++_pageMessages > PageShare) {
        logs.removeAt(std::ranges::find_if(logs, &Entry::isPages) - logs.begin());
        --_pageMessages;
    }
    // Checked after appending: the 500th message pushes out the first, leaving 499.
    if (logs.size() >= LogSizeLimit) {
        _pageMessages -= logs.first().isPages ? 1 : 0;
        logs.removeFirst();
    }
}

void Console::ChangeState() {
    bool& show = PerProcess<ConsoleState>().show;
    show = !show;
    if (show)
        SetActive(true);
}

void Console::Log(const QString& message, Platform::LogType type, Platform::LogSource source) {
    if (Instance() && PerProcess<ConsoleState>().show)
        Instance()->Capture(type, message, source);
}
