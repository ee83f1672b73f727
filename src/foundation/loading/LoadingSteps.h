#pragma once

#include "platform/core/Service.h"
#include "platform/core/Task.h"

/// The work of loading, which touches every feature and therefore lives in the app.
class LoadingSteps : public Service<LoadingSteps> {
public:
    /// Ends when an access token is at hand.
    virtual Task<> SignIn() = 0;
    /// The loading chain. It turns its own failures into dialogs, and ends a full load with FinishLoading.
    virtual Task<> GameLogin() = 0;
    /// The start-up configuration has arrived: clear the achievement badge and set up the post-match prompts.
    virtual void OnConfigurationLoaded() = 0;
};
