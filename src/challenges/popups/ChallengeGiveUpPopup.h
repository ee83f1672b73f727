#pragma once

#include "foundation/ui/PageManager.h"

namespace Tessaron::UI {

class ChallengeGiveUpPopup : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    void Setup() {}

    Action OnHideAction;
};

} // namespace Tessaron::UI
