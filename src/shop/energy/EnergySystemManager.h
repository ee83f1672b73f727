#pragma once

#include "platform/scene/Component.h"

namespace Tessaron::UI {

class EnergySystemManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init() {}
    void HideEffect() {}
};

} // namespace Tessaron::UI
