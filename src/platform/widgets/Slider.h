#pragma once

#include "platform/scene/Node.h"

/// A value between two bounds, for a bar that the scene draws.
class Slider : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    using Node::Node;

    SCENE_STATE(double, value, Value, 0)
    SCENE_STATE(double, minValue, MinValue, 0)
    SCENE_STATE(double, maxValue, MaxValue, 1)
};
