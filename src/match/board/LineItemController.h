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
    /// Grows or shrinks it. One that is still growing stays on.
    void TurnOnOff(bool on);
    void SetSprite(const QString& sprite) const { spriteRenderer->SetSprite(sprite); }
    /// Grows it anew, slowly, in that look.
    void Illuminate(const QString& sprite);

private:
    /// Shown, or on its way there.
    bool _on = false;
    bool mChanging = false;
    Routine _scaling;
};

} // namespace Tessaron::InGame
