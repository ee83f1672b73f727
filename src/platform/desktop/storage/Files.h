#pragma once

#include <QByteArray>
#include <QString>

namespace Platform::Files {

/// Raises an Error when the file cannot be read.
QByteArray Read(const QString& path);

/// Puts an owner-only file in place at one stroke: a crash leaves the old content or the new, never a mixture.
void Replace(const QString& path, const QByteArray& content);

/// Moves a file out of the way, under a name that no earlier one has. With a key the copy is encrypted, for a file
/// that may hold secrets in the clear.
void SetAside(const QString& path, const QByteArray& sealKey = {});

} // namespace Platform::Files
