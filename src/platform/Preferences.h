#pragma once

#include "platform/core/Service.h"

namespace Platform {

/// Integers and texts that outlive the app. Every change is stored at once.
/// A key holds one or the other; reading it as the other kind gives the fallback.
class Preferences : public Service<Preferences> {
public:
    virtual int GetInt(const QString& key, int fallback = 0) const = 0;
    virtual void SetInt(const QString& key, int value) = 0;

    virtual QString GetString(const QString& key, const QString& fallback = {}) const = 0;
    virtual void SetString(const QString& key, const QString& value) = 0;

    virtual bool HasKey(const QString& key) const = 0;
    virtual void DeleteKey(const QString& key) = 0;
};

} // namespace Platform
