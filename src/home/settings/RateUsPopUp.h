#pragma once

#include "foundation/ui/PageManager.h"

namespace Tessaron::UI {

/// Asks the player to rate the game in the store that it came from.
class RateUsPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, mRateBtn)

    void Show() override;
    void Hide() override;
    void Rate();
    void NoButton();

private:
    void OnCreated() override;
};

} // namespace Tessaron::UI
