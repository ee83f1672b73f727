#pragma once

#include "foundation/ui/PageManager.h"

namespace Tessaron::UI {

class CreateOrRestoreUserPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Tessaron::UI
