/*
 * Blinks a warning text and closes it after a set time or on a tap. The running animation doubles
 * as the sign that the banner is up.
 */
#include "home/settings/VPNPopUp.h"

#include "foundation/core/ActionScheduler.h"
#include "platform/animation/Animate.h"

namespace Tessaron::UI {

namespace {
constexpr double FadeSeconds = 2;
constexpr double RecoverSeconds = 1;
constexpr double SecondsShown = 7;
} // namespace

void VPNPopUp::OnCreated() {
    PageManager::OnCreated();
    Bind(hideBtn, [this] { Hide(); });
}

void VPNPopUp::Show() {
    PageManager::Show();
    // A repeated call neither restarts the blinking nor extends the time.
    if (tweener.IsActive())
        return;
    tweener = Animate::Fade(msg, 0, FadeSeconds).SetEase(Ease::InQuad).SetLoops(Animation::Endless);
    _timeout = ActionScheduler::Instance()->CallAction([this] { Hide(); }, SecondsShown, false);
}

void VPNPopUp::Hide() {
    PageManager::Hide();
    if (!tweener.IsActive())
        return;
    _timeout.Stop();
    // Emptying the member makes a second Hide() stop at the check above.
    std::exchange(tweener, {}).Kill();
    Animate::Fade(msg, 1, RecoverSeconds);
}

} // namespace Tessaron::UI
