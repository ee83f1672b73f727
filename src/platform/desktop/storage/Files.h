#pragma once

#include <QByteArray>
#include <QString>

namespace Platform::Files {

/// Raises an Error when the file cannot be read.
QByteArray Read(const QString& path);

/// Puts an owner-only file in place at one stroke: a crash leaves the old content or the new, never a mixture.
void Replace(const QString& path, const QByteArray& content);

/// A name to set the file aside under that neither an earlier copy nor its key has.
QString AsideName(const QString& path);
/// Where the key that opens a copy set aside under that name is kept: beside it, and as owner-only as the live key.
QString KeyOf(const QString& aside);

/// Moves a file out of the way, under the name given or else a new one, and gives the name. With a key the copy is
/// encrypted, for a file that may hold secrets in the clear, and the key is kept beside it.
QString SetAside(const QString& path, const QByteArray& sealKey = {}, QString aside = {});

} // namespace Platform::Files
