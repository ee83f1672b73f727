#pragma once

#include "foundation/ui/PageManager.h"

namespace Tessaron::UI {

class EnergyPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    void ShowFrom(bool /*plusBtn*/) {}
};

} // namespace Tessaron::UI
