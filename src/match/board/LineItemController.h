#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Image.h"

namespace Tessaron::InGame {

/// The connector between two neighbouring tiles.
class LineItemController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    SCENE_REF(Image, spriteRenderer)

    /// Hides it at once.
    void Init();
    /// Grows or shrinks it. Ignored while it is still doing either.
    void TurnOnOff(bool on);
    void SetSprite(const QString& sprite) const { spriteRenderer->SetSprite(sprite); }
    /// Grows it anew, slowly, in that look.
    void Illuminate(const QString& sprite);

private:
    bool mChanging = false;
    Routine _scaling;
};

} // namespace Tessaron::InGame
