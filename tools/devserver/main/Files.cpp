/*
 * Reads and writes whole files, throwing when one cannot be opened or replaced.
 */
#include "devserver/main/Files.h"

#include <QFile>
#include <QSaveFile>

#include <stdexcept>

namespace DevServer {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(("cannot read " + path + ": " + file.errorString()).toStdString());
    return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    // The permissions are set before the content goes in, so it is never readable by others. Until
    // commit renames the temporary file, a failure leaves the old one untouched.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(content) != content.size() || !file.commit())
        throw std::runtime_error(("cannot write " + path + ": " + file.errorString()).toStdString());
}

} // namespace DevServer
