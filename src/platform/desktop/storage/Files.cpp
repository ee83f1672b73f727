/*
 * Reads and replaces whole files, and moves one that is of no use to its owner out of the way,
 * sealed if a key is given. Failures are raised as an Error.
 */
#include "platform/desktop/storage/Files.h"

#include "platform/Crypto.h"
#include "platform/core/Error.h"

#include <QFile>
#include <QSaveFile>

namespace Platform::Files {

QByteArray Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QString("Cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

void Replace(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    // QSaveFile writes to a temporary file that takes the place of the old one at commit, so a
    // failure before that leaves the old content whole. Permissions are narrowed before the first
    // byte is written.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(content) != content.size() || !file.commit())
        throw Error(QString("Cannot write %1: %2").arg(path, file.errorString()));
}

QString AsideName(const QString& path) {
    QString aside = path + ".unreadable";
    // The key's name must be free as well, or a key left from earlier would be overwritten. After
    // "a.unreadable" comes "a.unreadable-2".
    for (int number = 2; QFile::exists(aside) || QFile::exists(KeyOf(aside)); ++number)
        aside = path + ".unreadable-" + QString::number(number);
    return aside;
}

QString KeyOf(const QString& aside) {
    return aside + ".key";
}

QString SetAside(const QString& path, const QByteArray& sealKey, QString aside) {
    if (aside.isEmpty())
        aside = AsideName(path);
    // Stays unset without a key or after a failed read, and then the file is just renamed. An
    // empty file does set it, and is sealed.
    std::optional<QByteArray> content;
    try {
        if (!sealKey.isEmpty())
            content = Read(path);
    } catch (const Error&) {
        // What nobody can read is moved as it is.
    }
    if (content) {
        // The original goes last, so a failure on the way never costs the only copy.
        Replace(KeyOf(aside), sealKey);
        Replace(aside, Crypto::Seal(*content, sealKey));
        if (!QFile::remove(path))
            throw Error(QString("Cannot remove %1").arg(path));
    } else if (!QFile::rename(path, aside)) {
        throw Error(QString("Cannot read %1, nor move it aside").arg(path));
    }
    return aside;
}

} // namespace Platform::Files
