#pragma once

#include "match/hud/parts/PowerUpButton.h"
#include "match/hud/parts/TurnTimer.h"

namespace Tessaron::UI::Hud {

/// The turn timer of a match, with the reset-time and history buttons.
class TimerClass : public Tessaron::UI::Hud::TurnTimer {
    Q_OBJECT
    QML_NAMED_ELEMENT(HudTimer)

public:
    SCENE_REF(Tessaron::UI::Hud::PowerUpButton, extraTimeBtn)
    SCENE_REF(Button, mHistoryBtn)

    void Initialize();
    void CountDown();

    void SetTimer(int seconds);
    void SetTimerPrice(int price) const { extraTimeBtn->SetPrice(price); }
    void CheckResetTimeButtonInteractable(bool forceOff = false) const;

private:
    void ExtraTime();
    static void History();

    bool coolDowned = true;
};

} // namespace Tessaron::UI::Hud
