/*
 * Prints log lines through one spdlog logger on standard error, whose sink locks a mutex for each
 * line.
 */
#include "platform/log/TerminalLog.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace Platform {
namespace {

spdlog::level::level_enum LevelOf(LogType type) {
    if (type == LogType::Error)
        return spdlog::level::err;
    return type == LogType::Warning ? spdlog::level::warn : spdlog::level::info;
}

} // namespace

TerminalLog::TerminalLog() {
    const auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    // With the reset code as its colour, an info line looks like ordinary terminal text.
    sink->set_color(spdlog::level::info, sink->reset);
    _logger = std::make_shared<spdlog::logger>("game", sink);
    _logger->set_pattern("%^%v%$");
}

void TerminalLog::Print(LogType type, const QString& line) {
    _logger->log(LevelOf(type), spdlog::string_view_t(line.toUtf8().constData()));
}

} // namespace Platform
