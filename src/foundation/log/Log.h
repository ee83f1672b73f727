#pragma once

#include "foundation/text/TextOf.h"
#include "platform/log/LogSource.h"

/// The app's logger. The values fill the message's named placeholders from left to right:
///
///     Log::Information("Request to {Url} succeeded with status code {StatusCode}", url, status);
///
/// Values, and a message that comes without any, are written as they are, so outside text may hold braces.
/// Never log a token, a password, a one-time code or a match key.
namespace Log {

enum class Level { Verbose, Debug, Information, Warning, Error, Fatal };

inline constexpr auto DefaultOutputTemplate =
    "{Timestamp:yyyy-MM-dd HH:mm:ss.fff} [{ThreadId}] {Level,-5} {SourceContext} - {LineNumber} - {Message}{NewLine}";

/// Until this is called, and again after Close, nothing is written.
void Configure(Level minimum, const QString& outputTemplate = DefaultOutputTemplate);
void Close();

void Write(Level level, const QString& message, const QStringList& values = {},
           Platform::LogSource source = Platform::LogSource::Game);

void Debug(const QString& message, const auto&... values) {
    Write(Level::Debug, message, {TextOf(values)...});
}

void Information(const QString& message, const auto&... values) {
    Write(Level::Information, message, {TextOf(values)...});
}

void Warning(const QString& message, const auto&... values) {
    Write(Level::Warning, message, {TextOf(values)...});
}

void Error(const QString& message, const auto&... values) {
    Write(Level::Error, message, {TextOf(values)...});
}

/// The same for lines about what an outside page does or says, of which the support log keeps only a bounded share.
namespace Page {

void Information(const QString& message, const auto&... values) {
    Write(Level::Information, message, {TextOf(values)...}, Platform::LogSource::Page);
}

void Warning(const QString& message, const auto&... values) {
    Write(Level::Warning, message, {TextOf(values)...}, Platform::LogSource::Page);
}

void Error(const QString& message, const auto&... values) {
    Write(Level::Error, message, {TextOf(values)...}, Platform::LogSource::Page);
}

} // namespace Page
} // namespace Log
