#pragma once

#include "platform/core/Json.h"

namespace Platform {

/// A JSON object that is written to its file at every change. A file that cannot be read is set aside.
class StoredTable {
public:
    /// With a key the file is encrypted.
    explicit StoredTable(QString path, QByteArray sealKey = {});

    /// Null when nothing is stored.
    Json Get(const QString& key) const { return _table[key]; }
    bool Has(const QString& key) const { return _table.Has(key); }

    void Set(const QString& key, const Json& value);
    void Remove(const QString& key);

private:
    Json Load() const;
    void Save();

    QString _path;
    QByteArray _sealKey;
    Json _table = Json::Object();
    bool _isSaved = true;
};

} // namespace Platform
