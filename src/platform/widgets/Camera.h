#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/Screen.h"

/// The view onto its children: it zooms them by its size, and shakes them when it is moved.
class Camera : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double DefaultSize = Screen::MinHeight / 2.0;
    static constexpr double DefaultFieldOfView = 60;

    using Node::Node;

    /// Half the height that it takes in; a larger size shows more, smaller.
    SCENE_STATE_THEN(double, orthographicSize, OrthographicSize, DefaultSize, Zoom())
    SCENE_STATE_THEN(double, fieldOfView, FieldOfView, DefaultFieldOfView, Zoom())

    double Aspect() const { return static_cast<double>(Screen::Width) / Screen::Height(); }

private:
    void Zoom() {
        if (_orthographicSize > 0 && _fieldOfView > 0)
            setScale(DefaultSize / _orthographicSize * DefaultFieldOfView / _fieldOfView);
    }
};
