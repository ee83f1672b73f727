/*
 * Makes the profile's folder, narrows it to its owner and locks a file in it, which stays open as
 * long as the object lives.
 */
#include "platform/desktop/storage/ProfileFolder.h"

#include "platform/core/Error.h"

#include <QDir>
#include <QRegularExpression>

#include <sys/file.h>

namespace Platform {

ProfileFolder::ProfileFolder(const QString& dataFolder, const QString& profile)
    : _path(QDir(dataFolder).absoluteFilePath("profiles/" + profile)), _lock(_path + "/lock") {
    // Checked before anything is made on disk, since the name becomes part of the path: "../x"
    // fails on its dots and slash. Letters of any script pass, an empty name does not.
    if (!QRegularExpression(R"(\A[\p{L}\p{N}_-]+\z)").match(profile).hasMatch())
        throw ArgumentError("A profile's name is made of letters, digits, '-' and '_'");
    if (!QDir().mkpath(_path) || !_lock.open(QIODevice::WriteOnly))
        throw Error(QString("Cannot write to the folder %1").arg(_path));
    QFile::setPermissions(_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The kernel drops this lock however the process ends.
    if (flock(_lock.handle(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw Error(
            QString("The profile \"%1\" is already open. For a second player, add --profile NAME").arg(profile));
}

} // namespace Platform
