#pragma once

#include "foundation/ui/PageManager.h"

namespace Tessaron::UI {

class AchievmentRecievedAnimate : public PageManager {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Tessaron::UI
