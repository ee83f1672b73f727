/*
 * Keeps a JSON object in memory and writes the whole of it at a change, sealed if the table is.
 * _isReadable tells whether the file may be overwritten, _isSaved whether it matches memory. While
 * the file is unreadable, Set and Remove also note their changes apart, and Save refuses. Reopen
 * lays those changes over the file's content; SetAside moves the file away and saves what is in
 * memory.
 */
#include "platform/desktop/storage/StoredTable.h"

#include "platform/Crypto.h"
#include "platform/desktop/storage/Files.h"

#include <QDebug>
#include <QFile>

namespace Platform {

StoredTable::StoredTable(QString path) : _path(std::move(path)) {
    Open();
}

StoredTable::StoredTable(QString path, std::optional<QByteArray> sealKey)
    : _path(std::move(path)), _isSealed(true), _sealKey(sealKey.value_or(QByteArray())) {
    Open();
}

void StoredTable::Open() {
    // No file yet counts as a readable, empty table, so the first change creates it.
    if (!QFile::exists(_path))
        return;
    try {
        _table = Load();
    } catch (const Error&) {
        _isReadable = _isSaved = false;
        qInfo().noquote() << _path << "cannot be read and is left as it is";
    }
}

bool StoredTable::Set(const QString& key, const Json& value) {
    // Skipped only while disk and memory agree: after a failed save, setting the same value again
    // retries the write.
    if (_isSaved && Get(key) == value)
        return true;
    _table.Set(key, value);
    if (!_isReadable)
        _changes.Set(key, value);
    return Save();
}

bool StoredTable::Remove(const QString& key) {
    if (_isSaved && !Has(key))
        return true;
    _table.Remove(key);
    if (!_isReadable)
        _changes.Set(key, nullptr);
    return Save();
}

bool StoredTable::MayHold(const QString& key) const {
    if (_isReadable)
        return false;
    if (_isSealed)
        return true;
    try {
        // Searches the raw bytes, since the content may not parse. The quotes keep "id" from
        // matching "uuid", but a value with the same text matches too.
        return Files::Read(_path).contains(QString(R"("%1")").arg(key).toUtf8());
    } catch (const Error&) {
        return true;
    }
}

bool StoredTable::Reopen(std::optional<QByteArray> sealKey) {
    if (_isReadable)
        return true;
    if (sealKey)
        _sealKey = *sealKey;
    // Loaded apart, so that a failure leaves the values in memory and the noted changes as they
    // were.
    Json table;
    try {
        table = Load();
    } catch (const Error&) {
        if (_isSealed)
            _sealKey.clear();
        return false;
    }
    // A file of {a: 1, b: 2} under the changes {b: null, c: 3} becomes {a: 1, c: 3}.
    for (const auto& [key, value] : _changes.Members()) {
        if (value.IsNull())
            table.Remove(key);
        else
            table.Set(key, value);
    }
    _table = table;
    _changes = Json::Object();
    _isReadable = true;
    Save();
    return true;
}

QString StoredTable::SetAside(const QByteArray& sealKey, const QString& aside) {
    if (_isReadable)
        return {};
    // An encrypted file is set aside as it is: only its own key could open it.
    const QString chosen = Files::SetAside(_path, _isSealed ? QByteArray() : sealKey, aside);
    // Changed only after the move: if that throws, the table still counts as unreadable and the
    // old file is not overwritten.
    if (_isSealed)
        _sealKey = sealKey;
    _changes = Json::Object();
    _isReadable = true;
    Save();
    return chosen;
}

Json StoredTable::Load() const {
    // A missing key was turned into an empty one, so it stops here before the file is read.
    if (_isSealed && _sealKey.size() != Crypto::SealKeySize)
        throw Error("No key at hand opens " + _path);
    const QByteArray content = Files::Read(_path);
    Json table = Json::Parse(_isSealed ? Crypto::Unseal(content, _sealKey) : content);
    if (!table.IsObject())
        throw JsonError("Expected an object");
    return table;
}

// A full disk must not stop the game: the values stay in memory, and the next change tries again.
bool StoredTable::Save() {
    if (!_isReadable)
        return false;
    const QByteArray content = _table.Dump().toUtf8();
    try {
        Files::Replace(_path, _isSealed ? Crypto::Seal(content, _sealKey) : content);
        _isSaved = true;
    } catch (const Error& error) {
        _isSaved = false;
        qCritical().noquote() << error.Message();
    }
    return _isSaved;
}

} // namespace Platform
