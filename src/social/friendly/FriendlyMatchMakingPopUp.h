#pragma once

#include "foundation/ui/PageManager.h"

namespace Tessaron::UI {

class FriendlyMatchMakingPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    void FetchBoard(int /*gameId*/) {}
};

} // namespace Tessaron::UI
