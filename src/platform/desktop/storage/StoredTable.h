#pragma once

#include "platform/core/Json.h"

namespace Platform {

/// A JSON object that is written to its file at every change. A file that cannot be read is left as it is, and changes
/// stay in memory, until Reopen reads it or SetAside moves it out of the way.
class StoredTable {
public:
    /// In the clear.
    explicit StoredTable(QString path);
    /// Encrypted. Without a key a stored file counts as unreadable.
    StoredTable(QString path, std::optional<QByteArray> sealKey);

    /// Null when nothing is stored.
    Json Get(const QString& key) const { return _table[key]; }
    bool Has(const QString& key) const { return _table.Has(key); }

    /// True once the change is on disk. One that is not stays in memory, and the next change stores it too.
    bool Set(const QString& key, const Json& value);
    bool Remove(const QString& key);

    bool IsReadable() const { return _isReadable; }
    /// Whether a file that cannot be read may hold the key: an encrypted one may hold any, one in the clear if it
    /// names it.
    bool MayHold(const QString& key) const;
    /// Reads a file that could not be read before, as when its key has come back. The changes made meanwhile are laid
    /// over what it holds. True once it is read.
    bool Reopen(std::optional<QByteArray> sealKey = std::nullopt);
    /// Moves a file that cannot be read aside, under the name given or else a new one, and stores what is in memory in
    /// its place, encrypted with the key when the table is. A file in the clear is set aside encrypted with the key,
    /// which is kept beside it, since it may hold secrets. Gives the name, or nothing when all could be read.
    QString SetAside(const QByteArray& sealKey, const QString& aside = {});

private:
    Json Load() const;
    void Open();
    bool Save();

    QString _path;
    bool _isSealed = false;
    QByteArray _sealKey;
    Json _table = Json::Object();
    bool _isReadable = true;
    bool _isSaved = true;
    /// What changed while the file could not be read; null for a removed key.
    Json _changes = Json::Object();
};

} // namespace Platform
