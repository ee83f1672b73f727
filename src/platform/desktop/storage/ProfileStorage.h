#pragma once

#include "platform/UnreadableStorage.h"
#include "platform/desktop/storage/FilePreferences.h"
#include "platform/desktop/storage/SealedStorage.h"

namespace Platform {

/// The preferences and the credentials of one profile, and whatever of them an earlier start left unreadable.
class ProfileStorage : public UnreadableStorage {
public:
    /// May wait for the key store, and keeps the entry for later tries.
    ProfileStorage(const QString& folder, const KeyStoreEntry& keyEntry);

    bool IsEmpty() const override { return _preferences.File().IsReadable() && _credentials.IsReadable(); }
    bool MayHold(const QStringList& keys) const override;
    UnreadableCause Cause() const override;
    Task<bool> TryAgain() override;
    Task<> SetAside() override;

private:
    FilePreferences _preferences;
    SealedStorage _credentials;
};

} // namespace Platform
