#pragma once

#include "foundation/loading/LoadingSteps.h"

namespace Tessaron {

/// Loads everything that the main menu needs, one step after the other, and makes the long-lived managers.
class LoadingChain : public LoadingSteps {
public:
    Task<> SignIn() override;
    Task<> GameLogin() override;
    void OnConfigurationLoaded() override;
};

} // namespace Tessaron
