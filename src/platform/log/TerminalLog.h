#pragma once

#include "platform/log/SystemLog.h"

namespace spdlog {
class logger;
}

namespace Platform {

/// Prints the log to the standard error stream, with warnings and errors in colour on a terminal.
class TerminalLog : public LogOutput {
public:
    TerminalLog();

    void Print(LogType type, const QString& line) override;

private:
    std::shared_ptr<spdlog::logger> _logger;
};

} // namespace Platform
