#pragma once

#include "foundation/ui/PageManager.h"
#include "platform/widgets/ClipPlayer.h"

namespace Tessaron::UI {

/// Plays the film about the power-ups before the first match in which the shield can be used.
class VideoPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(ClipPlayer, videoPlayer)
    SCENE_REF(Button, btn)
    /// The seconds before the button shows.
    SCENE_VALUE(double, videoTime, 5)

    /// The button runs the action and closes the page.
    void ShowPowerUpTutorial(Action action);

private:
    Routine _buttonDelay;
};

} // namespace Tessaron::UI
