/*
 * Shows a player's time-out marks from the first on. With three marks, Set(2) shows two and hides
 * the third; Reveal(2) with the first already shown stamps only the second and returns 1.
 */
#include "match/hud/parts/TimeOutMarks.h"

#include "foundation/audio/AudioManager.h"

namespace Tessaron::UI::Hud {

void TimeOutMarks::Set(int count) const {
    for (int index = 0; Animator * mark : mTimeOutIcon)
        mark->SetActive(index++ < count);
}

int TimeOutMarks::Reveal(int count) const {
    int revealed = 0;
    for (int index = 0; Animator * mark : mTimeOutIcon) {
        if (index++ >= count || mark->ActiveSelf())
            continue;
        mark->SetActive(true);
        mark->Play("Show");
        PlaySFX(SFX::TimeOut);
        ++revealed;
    }
    return revealed;
}

} // namespace Tessaron::UI::Hud
