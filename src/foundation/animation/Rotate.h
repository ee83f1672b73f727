#pragma once

#include "platform/scene/Component.h"

/// Spins for as long as it shows, and can also pulse between its normal size and `targetScale`.
class Rotate : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    SCENE_VALUE(bool, pulse, false)
    /// 1 is counter-clockwise.
    SCENE_VALUE(int, mDirection, 1)
    /// Degrees per second.
    SCENE_VALUE(double, mSpeed, 1)
    SCENE_VALUE(QVector3D, targetScale, QVector3D(1, 1, 1))
    SCENE_VALUE(double, scaleDuration, 0.3)

    /// Starts the pulse.
    void Scale();
    void Reset() { SetLocalScale(1); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Routine _pulse;
};
