/*
 * Asks the server for a VPN check on construction and on each return of focus, and shows the
 * pop-up if the reply says so.
 */
#include "server/socket/NetworkController.h"

#include "foundation/log/Log.h"
#include "foundation/ui/UIManager.h"
#include "platform/Device.h"
#include "platform/core/Lifetime.h"
#include "server/legacy/ServerManager.h"

namespace Tessaron::Controller {

void NetworkController::VpnClass::CheckIPDeatails() const {
    Server::ServerManager::Instance()->CommandCheckVPN([](const Json& reply) {
        // The UI is looked up when the reply arrives, since it may be missing by then. An error
        // code other than 0 brings up the pop-up.
        auto* hub = UI::UIManager::Instance();
        if (hub && reply.At(Server::DefaultKeys::errorCode).ToInt() != 0)
            hub->VPNPopUp.base->Show();
    });
}

NetworkController::NetworkController() {
    vpn.CheckIPDeatails();
    Platform::Device::Get().OnFocusChanged.Add(this, [this](bool hasFocus) {
        if (hasFocus)
            vpn.CheckIPDeatails();
    });
}

NetworkController* NetworkController::Instance() {
    return &PerProcess<NetworkController>();
}

// Only logs; the constructor has already started the check.
void NetworkController::CallEmpty() const {
    Log::Information("Network Controller Init");
}

} // namespace Tessaron::Controller
