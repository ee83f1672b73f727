#pragma once

#include "platform/widgets/Button.h"

namespace Tessaron::UI::Hud {

/// A paid action of a match: a button with an active and an inactive look, and its price.
class PowerUpButton : public Button {
    Q_OBJECT
    QML_ELEMENT

public:
    /// How long a hint or a time reset cannot be bought again.
    static constexpr double CoolDownSeconds = 10;

    SCENE_REF(Text, priceTxt)
    SCENE_STATE(bool, lit, Lit, true)

    /// In red when the player cannot afford it.
    void SetPrice(int price) const;
    /// The look together with whether it takes taps.
    void SetUsable(bool usable);
};

} // namespace Tessaron::UI::Hud
