#pragma once

#include "platform/scene/Node.h"

/// A few lines at the foot of the screen that take no input.
class Notice : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    using Node::Node;

    SCENE_STATE(QString, message, Message, {})
    SCENE_STATE(bool, shown, Shown, false)
};
