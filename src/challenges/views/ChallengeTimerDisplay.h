#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Text.h"

namespace Items::Challenge {

/// Counts whole seconds down in game time.
class CountDownTimer {
public:
    static constexpr double Interval = 1;

    CountDownTimer(double seconds, bool largestUnitOnly)
        : _duration(std::max(seconds, 0.0)), _largestUnitOnly(largestUnitOnly) {}

    /// Whether this frame took a second off.
    bool Update();
    /// Empty once the time is up.
    QString GetTime() const;
    void SetDuration(double seconds) { _duration = seconds; }

private:
    double _duration;
    double _timer = 0;
    bool _largestUnitOnly;
};

/// A countdown in words. It also counts while it is out of sight, so it is right when it comes back.
class ChallengeTimerDisplay : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Text, timerTxt)
    SCENE_VALUE(bool, largestUnitOnly, false)

    /// With no time left it ends the earlier countdown, if there is one, and keeps no action.
    void Init(double seconds, Action onTimesUp);
    void SetTime();
    void ResetData();

protected:
    void OnCreated() override;

private:
    std::optional<CountDownTimer> _countDownTimer;
    Action _onTimesUp;
};

} // namespace Items::Challenge
