#pragma once

#include "platform/scene/Component.h"

/// A component without behaviour, to hold a place in a scene.
class CommonClasses : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;
};
