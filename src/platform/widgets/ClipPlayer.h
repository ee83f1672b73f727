#pragma once

#include "platform/scene/Component.h"

/// Plays a short film that its QML children draw as a function of `time`. It runs in real time while it is seen.
class ClipPlayer : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    SCENE_STATE(double, duration, Duration, 5)
    SCENE_STATE(double, time, Position, 0)
    SCENE_STATE(bool, playing, Playing, false)
    SCENE_VALUE(bool, loop, false)

    /// Goes on from where it was paused, or from the start.
    void Play();
    void Pause() { SetPlaying(false); }
    void Stop();

    /// At the end of each pass.
    Event<> onFinished;

private:
    void Update() override;
};
