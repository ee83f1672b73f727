#pragma once

#include "platform/core/Service.h"

namespace Tessaron::Server {

/// Who signs in: the user name and password of this device's account.
class DeviceCredentials : public ::Service<DeviceCredentials> {
public:
    virtual QString GetUuid() const = 0;
    virtual QString GetPassword() const = 0;

    /// The uuid and the number that a one-time code last went to, as they are stored, or empty. The log masks them
    /// wherever they stand, so they are asked for every logged text: they are read as they are, with no side effects.
    virtual QString StoredUuid() const = 0;
    virtual QString StoredPhoneNumber() const = 0;
};

} // namespace Tessaron::Server
