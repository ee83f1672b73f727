#pragma once

#include "foundation/core/SceneSingleton.h"
#include "platform/scene/Component.h"

namespace Tessaron {

/// Runs at every load of the main scene: resets the services, then leads to the tutorial, the first-start page or the
/// loader. It must come first in the scene, before anything subscribes to a service.
class Initializer : public Component, public SceneSingleton<Initializer> {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    static void InitializeGame();
    static Task<> AskNotificationPermission();
    static bool UserFinishedTutorial();
    static void InitializeDatabaseWithDelay();
    static void ShowSplashPage();
    static void ShowTutorialPage();

private:
    void OnCreated() override;
    void Start() override;
    /// Whether a user was there before; without the tutorial a missing one is made.
    Task<bool> FindOrMakeUser() const;
    Task<> ChooseFirstScreen();

    /// Without it a missing user is made silently and the tutorial is never offered.
    bool showTutorial = true;
};

} // namespace Tessaron
