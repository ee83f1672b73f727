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
    /// Opens the main scene.
    explicit Application(Stage& stage);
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
