#pragma once

#include "platform/widgets/Button.h"

namespace Tessaron::UI {

/// One way to get free coins.
class FreeCoinCard : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class State { Offered, Waiting, Used };

    SCENE_REF(Button, btn)
    /// The button's face.
    SCENE_REF(Image, icon)
    SCENE_REF(Node, coinPnl)
    SCENE_REF(Text, coinTxt)
    SCENE_REF(Node, tickPnl)
    SCENE_REF(Text, timerTxt)

    void Draw(State state) const;
};

} // namespace Tessaron::UI
