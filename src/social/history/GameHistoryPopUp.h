#pragma once

#include "foundation/ui/PageManager.h"
#include "platform/core/Json.h"

namespace Tessaron::UI {

class GameHistoryPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using PageManager::Show;
    void Show(const Json& /*reply*/) {}
};

} // namespace Tessaron::UI
