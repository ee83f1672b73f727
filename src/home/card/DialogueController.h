/*
 * Declares a page that adds no behaviour to PageManager.
 */
#pragma once

#include "foundation/ui/PageManager.h"

namespace UI::PopUps::Achievement {

class DialogueController : public PageManager {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace UI::PopUps::Achievement
