#pragma once

#include <QString>

namespace Tessaron::Server {

/// The text without its secrets: tokens, passwords, one-time codes and match keys become "***".
/// Every body, reply, address, transport error and page message passes through here on its way to the log. The text
/// need not be well formed, and JSON is found however deeply it is quoted inside other text.
QString Redact(const QString& text);

} // namespace Tessaron::Server
