#pragma once

#include "platform/core/Scope.h"

namespace Tessaron::Controller {

/// Asks whether the player is behind a VPN, at the start and whenever the app comes back to the foreground.
class NetworkController : public Scope {
public:
    struct VpnClass {
        void CheckIPDeatails() const;
    };

    NetworkController();

    static NetworkController* Instance();
    void CallEmpty() const;

private:
    VpnClass vpn;
};

} // namespace Tessaron::Controller
