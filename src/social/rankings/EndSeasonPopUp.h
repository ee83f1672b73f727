#pragma once

#include "foundation/ui/PageManager.h"
#include "platform/core/Json.h"

namespace Tessaron::UI {

class EndSeasonPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetMe(const Json& /*stats*/) {}
    void SetWinners(const Json::List& /*winners*/) {}
    using PageManager::Show;
    void Show(const Action& /*hideAction*/) {}
};

} // namespace Tessaron::UI
