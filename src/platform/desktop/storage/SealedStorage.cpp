#include "platform/desktop/storage/SealedStorage.h"

#include "platform/Crypto.h"
#include "platform/desktop/storage/Files.h"

#include <QFile>

namespace Platform {
namespace {

constexpr auto CredentialsFile = "/credentials.sealed";
constexpr auto KeyFile = "/credentials.key";

std::optional<QByteArray> Sized(std::optional<QByteArray> key) {
    if (key && key->size() == Crypto::SealKeySize)
        return key;
    return std::nullopt;
}

QByteArray NewKey() {
    return Crypto::RandomBytes(Crypto::SealKeySize);
}

QByteArray PutOnFile(const QString& folder, const QByteArray& key) {
    Files::Replace(folder + KeyFile, key);
    return key;
}

/// None when stored credentials are there and no key at hand fits them: a new key would cost the player the account.
std::optional<QByteArray> FindKey(const QString& folder, const KeyStoreEntry& entry) {
    const bool hasCredentials = QFile::exists(folder + CredentialsFile);
    // The key file wins: it was made because there was no key store.
    if (QFile::exists(folder + KeyFile)) {
        if (auto key = Sized(Files::Read(folder + KeyFile)); key || hasCredentials)
            return key;
        return PutOnFile(folder, NewKey());
    }
    try {
        if (auto key = Sized(entry.Read()); key || hasCredentials)
            return key;
        const QByteArray key = NewKey();
        entry.Write(key);
        return key;
    } catch (const KeyStoreUnavailable&) {
        if (hasCredentials)
            return std::nullopt;
        return PutOnFile(folder, NewKey());
    }
}

} // namespace

SealedStorage::SealedStorage(QString folder, const KeyStoreEntry& keyEntry)
    : _folder(std::move(folder)), _keyEntry(keyEntry), _table(_folder + CredentialsFile, FindKey(_folder, keyEntry)) {}

Task<bool> SealedStorage::Reopen() {
    if (IsReadable())
        co_return true;
    std::optional<QByteArray> key;
    if (QFile::exists(_folder + KeyFile)) {
        key = Sized(Files::Read(_folder + KeyFile));
    } else {
        try {
            key = Sized(co_await _keyEntry.ReadLater());
        } catch (const KeyStoreUnavailable&) {
        }
    }
    co_return key.has_value() && _table.Reopen(key);
}

Task<> SealedStorage::SetAside() {
    if (IsReadable())
        co_return;
    const QByteArray key = NewKey();
    bool isInKeyStore = false;
    if (!QFile::exists(_folder + KeyFile)) {
        try {
            co_await _keyEntry.WriteLater(key);
            isInKeyStore = true;
        } catch (const KeyStoreUnavailable&) {
        }
    }
    if (!isInKeyStore)
        PutOnFile(_folder, key);
    _table.SetAside(key);
}

} // namespace Platform
