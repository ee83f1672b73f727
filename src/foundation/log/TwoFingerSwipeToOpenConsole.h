#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Input.h"

namespace Tools {

/// Opens the debug console when two fingers swipe down.
class TwoFingerSwipeToOpenConsole : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Each finger must move further than this.
    SCENE_VALUE(double, swipeThreshold, 50)

private:
    void OnEnable() override;
    void OnDisable() override;
    void Watch(const std::vector<Input::Touch>& touches);

    QVector3D finger1StartPos;
    QVector3D finger2StartPos;
    bool isSwiping = false;
};

} // namespace Tools
