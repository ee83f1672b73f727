#pragma once

#include "match/board/BoardBase.h"
#include "match/hud/parts/PowerUpButton.h"

namespace Tessaron::UI::Hud {

/// The hint and shield buttons, and the shield that flies to a castle.
class BoardClass : public Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(HudPowerUps)

public:
    SCENE_REF(Tessaron::UI::Hud::PowerUpButton, hintBtn)
    SCENE_REF(Tessaron::UI::Hud::PowerUpButton, shieldBtn)
    SCENE_REF(Node, shieldPricePanel)
    SCENE_REF(Node, mLoading)

    /// The flying shield shares its centre, when at rest, with the board whose castles it flies to.
    SCENE_REF(Image, shieldImg)
    SCENE_REF(Tessaron::InGame::Controller::BoardBase, castles)
    SCENE_VALUE(QString, shieldMainBlueSpr, {})
    SCENE_VALUE(QString, shieldMainRedSpr, {})
    SCENE_VALUE(QVector3D, initialShieldPos, {})

    void Initialize();

    void SetHintPrice(int price) const { hintBtn->SetPrice(price); }
    void SetShieldPrice(int price) const;
    void CheckHintButtonInteractable() const;
    /// Only the look: a tap on an inactive shield is told why it cannot be used.
    void CheckShieldButton(bool forceOff = false) const;

    void DefenseEffect(Action endAction);

private:
    void Hint();
    static void Shield();
    void CheckShieldPricePanel() const;
    void RestShield() const;

    bool coolDowned = true;
};

} // namespace Tessaron::UI::Hud
