#pragma once

#include "foundation/ui/LoadingPopUp.h"

namespace Tessaron::Tutorial {

/// The tutorial's busy overlay. While it shows, the board takes no taps.
class TutorialLoadingPopUp : public Tessaron::UI::LoadingPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void Hide() override;
};

} // namespace Tessaron::Tutorial
