#include "platform/desktop/storage/ProfileStorage.h"

#include "platform/Crypto.h"

#include <algorithm>

namespace Platform {

ProfileStorage::ProfileStorage(const QString& folder, const KeyStoreEntry& keyEntry)
    : _preferences(folder), _credentials(folder, keyEntry) {}

bool ProfileStorage::MayHold(const QStringList& keys) const {
    return std::any_of(keys.begin(), keys.end(), [this](const QString& key) {
        return _preferences.File().MayHold(key) || _credentials.MayHold(key);
    });
}

UnreadableCause ProfileStorage::Cause() const {
    if (_credentials.Cause() != UnreadableCause::None)
        return _credentials.Cause();
    return _preferences.File().IsReadable() ? UnreadableCause::None : UnreadableCause::Damaged;
}

Task<bool> ProfileStorage::TryAgain() {
    const bool preferencesRead = _preferences.File().Reopen();
    co_return co_await _credentials.Reopen() && preferencesRead;
}

Task<> ProfileStorage::SetAside() {
    co_await _credentials.SetAside();
    // The copy may hold an older install's uuid and password, so it is sealed. Its key is its own: a copy of the live
    // one beside it would lay the new credentials open.
    _preferences.File().SetAside(Crypto::RandomBytes(Crypto::SealKeySize));
}

} // namespace Platform
