#pragma once

#include <QByteArray>
#include <QString>

namespace DevServer {

/// Empty when there is no such file. Throws when there is one that cannot be read.
QByteArray ReadFile(const QString& path);
/// Replaces the file in one step, so that a reader or a kill never finds half of it. Only its owner may read it.
void WriteFile(const QString& path, const QByteArray& content);

} // namespace DevServer
