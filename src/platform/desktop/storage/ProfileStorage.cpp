#include "platform/desktop/storage/ProfileStorage.h"

#include <algorithm>

namespace Platform {

ProfileStorage::ProfileStorage(const QString& folder, const KeyStoreEntry& keyEntry)
    : _preferences(folder), _credentials(folder, keyEntry) {}

bool ProfileStorage::MayHold(const QStringList& keys) const {
    return std::any_of(keys.begin(), keys.end(), [this](const QString& key) {
        return _preferences.File().MayHold(key) || _credentials.MayHold(key);
    });
}

Task<bool> ProfileStorage::TryAgain() {
    const bool preferencesRead = _preferences.File().Reopen();
    co_return co_await _credentials.Reopen() && preferencesRead;
}

Task<> ProfileStorage::SetAside() {
    co_await _credentials.SetAside();
    // The copy may hold an older install's uuid and password, so it is sealed like the credentials.
    _preferences.File().SetAside(_credentials.Key());
}

} // namespace Platform
