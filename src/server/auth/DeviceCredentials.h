#pragma once

#include "platform/core/Service.h"

namespace Tessaron::Server {

/// Who signs in: the user name and password of this device's account.
class DeviceCredentials : public ::Service<DeviceCredentials> {
public:
    virtual QString GetUuid() const = 0;
    virtual QString GetPassword() const = 0;
};

} // namespace Tessaron::Server
