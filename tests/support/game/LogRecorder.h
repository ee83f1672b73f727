#pragma once

#include "foundation/log/Log.h"
#include "platform/log/SystemLog.h"

#include <iostream>
#include <mutex>

/// Switches the logger on and keeps every line. It prints them too when TESSARON_TEST_LOG is set.
class LogRecorder : public Platform::LogOutput {
public:
    LogRecorder() { Log::Configure(Log::Level::Debug); }

    QStringList Lines() const {
        const std::scoped_lock guard(_lock);
        return _lines;
    }
    QString Text() const { return Lines().join('\n'); }
    /// How many lines hold the text.
    int Count(const QString& text) const { return static_cast<int>(Lines().filter(text).size()); }
    bool Contains(const QString& text) const { return Count(text) > 0; }
    void Clear() {
        const std::scoped_lock guard(_lock);
        _lines.clear();
    }

    void Print(Platform::LogType, const QString& line) override {
        const std::scoped_lock guard(_lock);
        _lines << line;
        if (qEnvironmentVariableIsSet("TESSARON_TEST_LOG"))
            std::cerr << line.toStdString() << '\n';
    }

private:
    mutable std::mutex _lock;
    QStringList _lines;
};
