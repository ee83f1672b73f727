#pragma once

#include "platform/ProtectedStorage.h"
#include "platform/desktop/storage/KeyStore.h"
#include "platform/desktop/storage/StoredTable.h"

namespace Platform {

/// Credentials in an encrypted file whose key is in the key store, or in an owner-only file where there is none.
/// Keeping only the key there lets every change be stored at once, although key stores answer slowly.
class SealedStorage : public ProtectedStorage {
public:
    /// Raises an Error when the key store holds the key of stored credentials and will not open.
    SealedStorage(const QString& folder, const KeyStoreEntry& keyEntry);

    QString GetString(const QString& key) const override { return _table.Get(key).ToText(); }
    void SetString(const QString& key, const QString& value) override { _table.Set(key, value); }

    bool HasKey(const QString& key) const override { return _table.Has(key); }
    void DeleteKey(const QString& key) override { _table.Remove(key); }

private:
    StoredTable _table;
};

} // namespace Platform
