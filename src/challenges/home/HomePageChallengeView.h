#pragma once

#include "platform/scene/Component.h"

namespace Tessaron::UI {

class HomePageChallengeView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize() {}
    void UpdateChallengeUI() {}
};

} // namespace Tessaron::UI
