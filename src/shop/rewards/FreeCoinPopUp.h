#pragma once

#include "foundation/ui/PageManager.h"

namespace Tessaron::UI {

class FreeCoinPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    int NotifCount() const { return 0; }
};

} // namespace Tessaron::UI
