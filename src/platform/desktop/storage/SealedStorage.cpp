#include "platform/desktop/storage/SealedStorage.h"

#include "platform/Crypto.h"
#include "platform/desktop/storage/Files.h"

#include <QFile>

namespace Platform {
namespace {

constexpr auto CredentialsFile = "/credentials.sealed";
constexpr auto KeyFile = "/credentials.key";

QByteArray KeyFromStore(const KeyStoreEntry& entry) {
    if (const auto key = entry.Read(); key && key->size() == Crypto::SealKeySize)
        return *key;
    QByteArray key = Crypto::RandomBytes(Crypto::SealKeySize);
    entry.Write(key);
    return key;
}

QByteArray KeyFromFile(const QString& path) {
    if (QFile(path).size() != Crypto::SealKeySize)
        Files::Replace(path, Crypto::RandomBytes(Crypto::SealKeySize));
    return Files::Read(path);
}

QByteArray FindKey(const QString& folder, const KeyStoreEntry& entry) {
    if (QFile::exists(folder + KeyFile))
        return KeyFromFile(folder + KeyFile);
    try {
        return KeyFromStore(entry);
    } catch (const KeyStoreUnavailable& error) {
        // Going on with another key would cost the player the account.
        if (QFile::exists(folder + CredentialsFile))
            throw Error(QString("Unlock the system's key store and start again (%1)").arg(error.Message()));
        return KeyFromFile(folder + KeyFile);
    }
}

} // namespace

SealedStorage::SealedStorage(const QString& folder, const KeyStoreEntry& keyEntry)
    : _table(folder + CredentialsFile, FindKey(folder, keyEntry)) {}

} // namespace Platform
