#pragma once

#include "platform/animation/Animation.h"
#include "platform/scene/Component.h"

/// Swells to `endValue` and back for as long as it shows.
class HeartBeat : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    SCENE_VALUE(double, endValue, 1.08)
    SCENE_VALUE(double, duration, 0.8)

private:
    void OnEnable() override;
    void OnDisable() override;

    Animation tween;
};
