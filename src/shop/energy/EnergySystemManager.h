#pragma once

#include "platform/scene/Component.h"

namespace Tessaron::UI {

class EnergySystemManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init() {}
    void HideEffect() {}
    bool CanPlay() const { return true; }
    void SetColor(bool /*active*/) {}
    void ShowEnergyAnimation(const Action& action) { action(); }
};

} // namespace Tessaron::UI
