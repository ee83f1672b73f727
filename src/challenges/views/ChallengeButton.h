#pragma once

#include "platform/widgets/Button.h"

namespace Tessaron::UI {

/// A button with a price in coins.
class ChallengeButton : public QObject, public Scope {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, btn)
    SCENE_REF(Text, txt)

    /// The price is red when the player cannot afford it.
    void Init(Action action, int price);
};

} // namespace Tessaron::UI
