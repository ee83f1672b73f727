#pragma once

#include "foundation/ui/PageManager.h"

namespace Tessaron::UI {

/// Stops an outdated app and leads to the store. There is no way back into the game.
class ForceUpdatePopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, mYesBtn)
    SCENE_REF(Button, mSendLogBtn)

private:
    void OnCreated() override;
};

} // namespace Tessaron::UI
