#include "platform/desktop/storage/StoredTable.h"

#include "platform/Crypto.h"
#include "platform/desktop/storage/Files.h"

#include <QDebug>
#include <QFile>

namespace Platform {

StoredTable::StoredTable(QString path, QByteArray sealKey) : _path(std::move(path)), _sealKey(std::move(sealKey)) {
    if (!QFile::exists(_path))
        return;
    try {
        _table = Load();
    } catch (const Error&) {
        Files::SetAside(_path);
        qCritical().noquote() << _path << "could not be read and was set aside";
    }
}

void StoredTable::Set(const QString& key, const Json& value) {
    if (_isSaved && Get(key) == value)
        return;
    _table.Set(key, value);
    Save();
}

void StoredTable::Remove(const QString& key) {
    if (_isSaved && !Has(key))
        return;
    _table.Remove(key);
    Save();
}

Json StoredTable::Load() const {
    const QByteArray content = Files::Read(_path);
    Json table = Json::Parse(_sealKey.isEmpty() ? content : Crypto::Unseal(content, _sealKey));
    if (!table.IsObject())
        throw JsonError("Expected an object");
    return table;
}

// A full disk must not stop the game: the values stay in memory, and the next change tries again.
void StoredTable::Save() {
    const QByteArray content = _table.Dump().toUtf8();
    try {
        Files::Replace(_path, _sealKey.isEmpty() ? content : Crypto::Seal(content, _sealKey));
        _isSaved = true;
    } catch (const Error& error) {
        _isSaved = false;
        qCritical().noquote() << error.Message();
    }
}

} // namespace Platform
