/*
 * Drives a page's entry and exit through its animator and two scheduled callbacks. Show cancels a
 * pending switch-off, so a page reopened during its exit stays up. Hide keeps the page counted as
 * showing until animationTime has passed, and then clears the flag and deactivates the animator.
 */
#include "tutorial/pages/TutorialPageManager.h"

#include "foundation/core/ActionScheduler.h"

namespace Tessaron::Tutorial {

void TutorialPageManager::Show() {
    _hidden.Stop();
    show = true;
    mAnimator->setEnabled(true);
    mAnimator->SetActive(true);
    mAnimator->Play("Show");
    BringToFront();
    _shown.Stop();
    _shown = ActionScheduler::Instance()->CallAction(Guard([this] { onEndShow(); }), animationTime, false);
}

void TutorialPageManager::Hide() {
    // A second Hide during the exit must not restart its animation and wait.
    if (!show || _hidden.IsRunning())
        return;
    // A page on its way out lets taps through to what it covered.
    mAnimator->setEnabled(false);
    mAnimator->Play("Hide");
    _hidden = ActionScheduler::Instance()->CallAction(Guard([this] {
                                                          show = false;
                                                          mAnimator->SetActive(false);
                                                      }),
                                                      animationTime, false);
}

} // namespace Tessaron::Tutorial
