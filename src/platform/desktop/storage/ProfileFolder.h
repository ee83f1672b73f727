#pragma once

#include <QFile>

namespace Platform {

/// The owner-only folder of one player's files. Only one running app can hold it, since two would overwrite each
/// other's changes.
class ProfileFolder {
public:
    /// Raises an Error when the name is no plain word, or the folder cannot be made or is taken.
    ProfileFolder(const QString& dataFolder, const QString& profile);

    const QString& Path() const { return _path; }

private:
    QString _path;
    QFile _lock;
};

} // namespace Platform
