#pragma once

#include "platform/core/Service.h"

/// What analytics and the support log know of the signed-in user. The profile service provides it; it may be absent.
class PlayerIdentity : public Service<PlayerIdentity> {
public:
    virtual bool HasUser() const = 0;

    /// Without a user these give the profile service's defaults.
    virtual qint64 UserId() const = 0;
    virtual QString DisplayName() const = 0;
    virtual QString PhoneNumber() const = 0;
    virtual int TotalCups() const = 0;
    virtual int Level() const = 0;
    virtual int Coins() const = 0;
};
