/*
 * Shows a price and switches the button. The colour is worked out only when SetPrice runs; a price
 * equal to CurrentCoin stays white.
 */
#include "match/hud/parts/PowerUpButton.h"

#include "foundation/text/StringHelper.h"
#include "match/GameManager.h"

namespace Tessaron::UI::Hud {

void PowerUpButton::SetPrice(int price) const {
    priceTxt->SetText(Helpers::StringHelper::MoneyFormat(price));
    priceTxt->SetColor(GameManager::Instance()->CurrentCoin < price ? Qt::red : Qt::white);
}

void PowerUpButton::SetUsable(bool usable) {
    SetLit(usable);
    SetInteractable(usable);
}

} // namespace Tessaron::UI::Hud
