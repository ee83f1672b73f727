#pragma once

#include "platform/core/Service.h"
#include "platform/core/Task.h"

#include <QStringList>

namespace Platform {

/// What kept a start from reading what an earlier one stored. Only a key store may answer another time.
enum class UnreadableCause {
    None,
    /// The key store is locked or refuses, or is missing.
    KeyStoreUnavailable,
    /// Neither a key file nor the key store holds a key.
    KeyMissing,
    /// The key file cannot be read or holds no key, as after a change of its mode or a stray byte.
    KeyUnreadable,
    /// The stored data is damaged, or no key at hand fits it.
    Damaged,
};

/// What an earlier start stored and this one cannot read: credentials whose key is gone from the key store or whose
/// key file is gone, or preferences cut short. It is left as it is, and changes made meanwhile stay in memory, until
/// it is read again or set aside.
class UnreadableStorage : public Service<UnreadableStorage> {
public:
    virtual bool IsEmpty() const = 0;
    /// Whether what cannot be read may hold one of the keys. Credentials that cannot be opened may hold any.
    virtual bool MayHold(const QStringList& keys) const = 0;
    /// What was found when it was last read.
    virtual UnreadableCause Cause() const = 0;
    /// Reads it again, as once the key store is back. True when everything can be read now.
    virtual Task<bool> TryAgain() = 0;
    /// Moves it out of the way, never with a secret in the clear, and goes on as if it had never been stored.
    virtual Task<> SetAside() = 0;
};

} // namespace Platform
