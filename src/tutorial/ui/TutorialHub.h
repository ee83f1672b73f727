#pragma once

#include "tutorial/hud/HudPage.h"
#include "tutorial/ui/TutorialUIManager.h"

namespace Tessaron::Tutorial {

/// The tutorial scene's hub and its game screen, which the controller's files all talk to.
inline TutorialUIManager* Hub() {
    return TutorialUIManager::Instance();
}

inline HudPage* Hud() {
    return Hub()->HudPage.get();
}

} // namespace Tessaron::Tutorial
