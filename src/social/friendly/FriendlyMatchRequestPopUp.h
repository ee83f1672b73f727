#pragma once

#include "foundation/ui/PageManager.h"

namespace Tessaron::UI {

class FriendlyMatchRequestPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    void ReceivedMatchRequest(const QString& /*message*/, const QString& /*friendId*/, int /*size*/) {}
};

} // namespace Tessaron::UI
