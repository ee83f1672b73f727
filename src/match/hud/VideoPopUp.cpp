/*
 * Restarts the film and holds its button back for videoTime seconds.
 */
#include "match/hud/VideoPopUp.h"

#include "foundation/core/ActionScheduler.h"

namespace Tessaron::UI {

void VideoPopUp::ShowPowerUpTutorial(Action action) {
    FinishHiding();
    Show();
    videoPlayer->Stop();
    videoPlayer->Play();

    btn->onClick.Set(this, [this, action = std::move(action)] {
        if (action)
            action();
        Hide();
    });
    btn->SetActive(false);
    // A delay left from an earlier showing would bring the button up too soon.
    _buttonDelay.Stop();
    _buttonDelay = ActionScheduler::Instance()->ChangeObjState(btn, true, videoTime);
}

} // namespace Tessaron::UI
