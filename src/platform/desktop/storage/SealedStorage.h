#pragma once

#include "platform/ProtectedStorage.h"
#include "platform/UnreadableStorage.h"
#include "platform/desktop/storage/KeyStore.h"
#include "platform/desktop/storage/StoredTable.h"

namespace Platform {

/// Credentials in an encrypted file whose key is in the key store, or in an owner-only file where there is none.
/// Keeping only the key there lets every change be stored at once, although key stores answer slowly.
/// Credentials that no key at hand opens are left as they are, and never sealed again under a new key behind the
/// player's back: a key store that comes back must still open them. When they are set aside, the key that opens them
/// is kept beside them, so that each copy can be opened later, by the app or by hand.
class SealedStorage : public ProtectedStorage {
public:
    /// May wait for the key store, and keeps the entry for Reopen.
    SealedStorage(QString folder, const KeyStoreEntry& keyEntry);

    QString GetString(const QString& key) const override { return _table.Get(key).ToText(); }
    bool SetString(const QString& key, const QString& value) override { return _table.Set(key, value); }

    bool HasKey(const QString& key) const override { return _table.Has(key); }
    void DeleteKey(const QString& key) override { _table.Remove(key); }

    bool IsReadable() const { return _table.IsReadable(); }
    bool MayHold(const QString& key) const { return _table.MayHold(key); }
    UnreadableCause Cause() const { return _cause; }
    /// Looks for the key again, as once the key store is unlocked. True once the credentials are open.
    Task<bool> Reopen();
    /// Sets credentials that cannot be opened aside, with the key that was there beside them, and goes on under a new
    /// key. Gives the name of the copy, or nothing when the credentials could be opened.
    Task<QString> SetAside();

private:
    QString _folder;
    const KeyStoreEntry& _keyEntry;
    UnreadableCause _cause = UnreadableCause::None;
    StoredTable _table;
};

} // namespace Platform
