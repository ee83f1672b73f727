#include "foundation/log/TwoFingerSwipeToOpenConsole.h"

#include "platform/DebugConsole.h"

namespace Tools {

void TwoFingerSwipeToOpenConsole::OnEnable() {
    Input::Get().onTouches.Add(this, std::bind_front(&TwoFingerSwipeToOpenConsole::Watch, this));
}

void TwoFingerSwipeToOpenConsole::OnDisable() {
    Input::Get().onTouches.Remove(this);
}

// Two fingers hardly ever land or lift in one event, so the swipe runs from the later landing to the earlier lift.
void TwoFingerSwipeToOpenConsole::Watch(const std::vector<Input::Touch>& touches) {
    using enum Input::Touch::Phase;
    if (touches.size() != 2) {
        isSwiping = false;
        return;
    }
    const Input::Touch& first = touches[0];
    const Input::Touch& second = touches[1];
    if (first.phase == Began || second.phase == Began) {
        finger1StartPos = first.position;
        finger2StartPos = second.position;
        isSwiping = true;
    } else if (isSwiping && (first.phase == Ended || second.phase == Ended)) {
        isSwiping = false;
        const float shorterDrop =
            std::min(finger1StartPos.y() - first.position.y(), finger2StartPos.y() - second.position.y());
        if (shorterDrop > swipeThreshold)
            Platform::DebugConsole::Get().Show();
    }
}

} // namespace Tools
