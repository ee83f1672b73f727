#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Image.h"

/// For trying out a bar in a scene: it drains the image until the A key is pressed.
class TestColor : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    SCENE_REF(Image, image)

private:
    void Start() override;
};
