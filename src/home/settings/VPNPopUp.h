#pragma once

#include "foundation/ui/PageManager.h"
#include "platform/animation/Animation.h"

namespace Tessaron::UI {

/// A banner that warns for a few seconds that a VPN slows the game down.
class VPNPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, hideBtn)
    SCENE_REF(Text, msg)

    void Show() override;
    void Hide() override;

private:
    void OnCreated() override;

    Animation tweener;
    Routine _timeout;
};

} // namespace Tessaron::UI
