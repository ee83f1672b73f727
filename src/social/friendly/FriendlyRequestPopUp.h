#pragma once

#include "foundation/ui/PageManager.h"

namespace Tessaron::UI {

class FriendlyRequestPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    void RecievedFriendlyRequest(const QString& /*message*/, int /*size*/) {}
    void FriendlyRequestConfirmation(const QString& /*message*/, const QString& /*friendId*/, int /*size*/) {}
};

} // namespace Tessaron::UI
