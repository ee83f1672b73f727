#pragma once

#include "platform/core/Service.h"

namespace Platform {

/// The overlay that shows the log on the device.
class DebugConsole : public Service<DebugConsole> {
public:
    virtual void Show() = 0;
};

} // namespace Platform
