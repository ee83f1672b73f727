#include "platform/desktop/storage/SealedStorage.h"

#include "platform/Crypto.h"
#include "platform/desktop/storage/Files.h"

#include <QFile>

namespace Platform {
namespace {

constexpr auto CredentialsFile = "/credentials.sealed";
constexpr auto KeyFile = "/credentials.key";
/// Where the live key was put, so that a key file gone is not taken for a locked key store. It holds no secret.
constexpr auto KeyPlaceFile = "/credentials.keyplace";
constexpr auto OnFile = "file";
constexpr auto InKeyStore = "key store";

/// What the key store said.
struct StoreAnswer {
    bool refused = false;
    std::optional<QByteArray> secret;
};

struct Lookup {
    std::optional<QByteArray> key;
    UnreadableCause cause = UnreadableCause::None;
};

QByteArray NewKey() {
    return Crypto::RandomBytes(Crypto::SealKeySize);
}

QByteArray PlaceOf(const QString& folder) {
    try {
        return Files::Read(folder + KeyPlaceFile);
    } catch (const Error&) {
        return {};
    }
}

/// Only a help for telling causes apart, so a failure costs nothing.
void NotePlace(const QString& folder, const QByteArray& place) {
    try {
        if (PlaceOf(folder) != place)
            Files::Replace(folder + KeyPlaceFile, place);
    } catch (const Error&) {
    }
}

QByteArray PutOnFile(const QString& folder, const QByteArray& key) {
    Files::Replace(folder + KeyFile, key);
    NotePlace(folder, OnFile);
    return key;
}

Lookup FromKeyFile(const QString& folder) {
    try {
        if (QByteArray key = Files::Read(folder + KeyFile); key.size() == Crypto::SealKeySize)
            return {key};
    } catch (const Error&) {
    }
    return {std::nullopt, UnreadableCause::KeyUnreadable};
}

Lookup FromKeyStore(const QString& folder, const StoreAnswer& answer) {
    if (answer.refused)
        return {std::nullopt,
                PlaceOf(folder) == OnFile ? UnreadableCause::KeyMissing : UnreadableCause::KeyStoreUnavailable};
    if (!answer.secret)
        return {std::nullopt, UnreadableCause::KeyMissing};
    if (answer.secret->size() != Crypto::SealKeySize)
        return {std::nullopt, UnreadableCause::KeyUnreadable};
    return {answer.secret};
}

StoreAnswer Ask(const KeyStoreEntry& entry) {
    try {
        return {false, entry.Read()};
    } catch (const KeyStoreUnavailable&) {
        return {true};
    }
}

Task<StoreAnswer> AskLater(const KeyStoreEntry* entry) {
    try {
        co_return StoreAnswer{false, co_await entry->ReadLater()};
    } catch (const KeyStoreUnavailable&) {
    }
    co_return StoreAnswer{true};
}

/// None when stored credentials are there and no key at hand fits them: a new key would cost the player the account.
std::optional<QByteArray> FindKey(const QString& folder, const KeyStoreEntry& entry, UnreadableCause& cause) {
    const bool hasKeyFile = QFile::exists(folder + KeyFile);
    // The key file wins: it was made because there was no key store.
    const StoreAnswer answer = hasKeyFile ? StoreAnswer{} : Ask(entry);
    const Lookup found = hasKeyFile ? FromKeyFile(folder) : FromKeyStore(folder, answer);
    if (found.key) {
        NotePlace(folder, hasKeyFile ? OnFile : InKeyStore);
        return found.key;
    }
    if (QFile::exists(folder + CredentialsFile)) {
        cause = found.cause;
        return std::nullopt;
    }
    if (hasKeyFile || answer.refused)
        return PutOnFile(folder, NewKey());
    try {
        const QByteArray key = NewKey();
        entry.Write(key);
        NotePlace(folder, InKeyStore);
        return key;
    } catch (const KeyStoreUnavailable&) {
        return PutOnFile(folder, NewKey());
    }
}

/// The key file as it was, owner-only so that it can be read by hand, as the live one.
void MoveKeyFile(const QString& from, const QString& to) {
    if (!QFile::rename(from, to) || !QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner))
        throw Error(QString("Cannot keep %1 beside what it opens").arg(from));
}

} // namespace

SealedStorage::SealedStorage(QString folder, const KeyStoreEntry& keyEntry)
    : _folder(std::move(folder)), _keyEntry(keyEntry),
      _table(_folder + CredentialsFile, FindKey(_folder, keyEntry, _cause)) {
    if (_cause == UnreadableCause::None && !_table.IsReadable())
        _cause = UnreadableCause::Damaged;
}

Task<bool> SealedStorage::Reopen() {
    if (IsReadable())
        co_return true;
    Lookup found;
    if (QFile::exists(_folder + KeyFile))
        found = FromKeyFile(_folder);
    else
        found = FromKeyStore(_folder, co_await AskLater(&_keyEntry));
    _cause = found.cause;
    if (!found.key)
        co_return false;
    if (!_table.Reopen(found.key)) {
        _cause = UnreadableCause::Damaged;
        co_return false;
    }
    co_return true;
}

Task<QString> SealedStorage::SetAside() {
    if (IsReadable())
        co_return QString();
    // The old key goes beside the copy first, so that no crash leaves one without the other.
    const QString aside = Files::AsideName(_folder + CredentialsFile);
    const QByteArray key = NewKey();
    bool isInKeyStore = false;
    if (QFile::exists(_folder + KeyFile)) {
        MoveKeyFile(_folder + KeyFile, Files::KeyOf(aside));
    } else {
        const StoreAnswer old = co_await AskLater(&_keyEntry);
        if (old.secret)
            Files::Replace(Files::KeyOf(aside), *old.secret);
        // A key store that would not say what it holds is never written over: it may hold the only key to the copy.
        if (!old.refused) {
            try {
                co_await _keyEntry.WriteLater(key);
                isInKeyStore = true;
            } catch (const KeyStoreUnavailable&) {
            }
        }
    }
    if (isInKeyStore)
        NotePlace(_folder, InKeyStore);
    else
        PutOnFile(_folder, key);
    _cause = UnreadableCause::None;
    co_return _table.SetAside(key, aside);
}

} // namespace Platform
