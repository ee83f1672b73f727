#pragma once

#include "foundation/animation/AnimationHelper.h"
#include "platform/widgets/Text.h"

namespace Tessaron::UI::Hud {

/// The bar that counts a turn down, with its alarm. A match and the tutorial each decide when it runs.
class TurnTimer : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_REF(Image, mTimerImg)
    SCENE_REF(Text, turnTxt)
    SCENE_REF(UI::Tools::AnimationHelper, mAlaramGo)
    /// The share of the turn's time below which the alarm starts.
    SCENE_VALUE(double, mTurnOnAlarm, 0.3)
    SCENE_VALUE(QString, mMySliderSpr, "qrc:/art/plates/bar-blue.svg")
    SCENE_VALUE(QString, mRivalSliderSpr, "qrc:/art/plates/bar-red.svg")

    double RemainTime() const { return mTimer; }

    /// Starts a turn with a full bar.
    void Restart(int seconds, bool myTurn);
    /// Catches up with the server; it never adds time.
    void SetPassedTime(double seconds);
    /// The bar's colour, direction and caption.
    void SetTimerState(bool myTurn) const;
    void Reset() const;

protected:
    /// Takes this frame's time off. True once per turn, when the time has run out.
    bool Tick(bool mayAlarm);

private:
    double mTimer = 30;
    double mtime = 30;
    bool mCanChangeTurn = false;
};

} // namespace Tessaron::UI::Hud
