#pragma once

#include "platform/core/Service.h"

namespace Platform {

/// Credentials that outlive the app and are never stored in the clear. Every change is stored at once.
class ProtectedStorage : public Service<ProtectedStorage> {
public:
    /// The empty text when nothing is stored.
    virtual QString GetString(const QString& key) const = 0;
    /// True once the value is stored. One that cannot be, as on a full disk, is kept in memory and stored with the
    /// next change.
    virtual bool SetString(const QString& key, const QString& value) = 0;

    virtual bool HasKey(const QString& key) const = 0;
    virtual void DeleteKey(const QString& key) = 0;
};

} // namespace Platform
