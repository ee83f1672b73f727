#pragma once

#include "foundation/log/Log.h"
#include "platform/log/SystemLog.h"

#include <iostream>

/// Switches the logger on and keeps every line. It prints them too when TESSARON_TEST_LOG is set.
class LogRecorder : public Platform::LogOutput {
public:
    LogRecorder() { Log::Configure(Log::Level::Debug); }

    const QStringList& Lines() const { return _lines; }
    QString Text() const { return _lines.join('\n'); }
    /// How many lines hold the text.
    int Count(const QString& text) const { return static_cast<int>(_lines.filter(text).size()); }
    bool Contains(const QString& text) const { return Count(text) > 0; }
    void Clear() { _lines.clear(); }

    void Print(Platform::LogType, const QString& line) override {
        _lines << line;
        if (qEnvironmentVariableIsSet("TESSARON_TEST_LOG"))
            std::cerr << line.toStdString() << '\n';
    }

private:
    QStringList _lines;
};
