#pragma once

#include "accounts/identity/DeviceAccount.h"
#include "app/FeatureLinks.h"
#include "app/LiveSupportDesk.h"
#include "app/LoadingChain.h"
#include "home/cosmetics/CatalogueLinks.h"
#include "platform/scene/Scenes.h"

namespace Tessaron {

/// One run of the game on a stage. The platform's services and the settings must be installed while it lives.
class Application {
public:
    /// At once, or readied behind a stand-in of its first picture, so that a new window shows something soon.
    enum class Opening { AtOnce, BehindStandIn };

    /// Opens the main scene.
    explicit Application(Stage& stage, Opening opening = Opening::AtOnce);
    ~Application();

private:
    // The implementations of what the lower layers need from the higher ones.
    DeviceAccount _deviceAccount;
    CatalogueLinks _catalogueLinks;
    FeatureLinks _featureLinks;
    LiveSupportDesk _supportDesk;
    LoadingChain _loadingChain;

    Scenes _scenes;
};

} // namespace Tessaron
