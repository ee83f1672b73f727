/*
 * Switches a gift card between its three states: an offered card shows its coins and takes taps, a
 * waiting one shows the timer and a used one the tick. The texts are left to the caller.
 */
#include "shop/rewards/FreeCoinCard.h"

#include "foundation/ui/UIManager.h"

namespace Tessaron::UI {

void FreeCoinCard::Draw(State state) const {
    const UISettings* theme = UIManager::Instance()->UiSetting;
    const bool offered = state == State::Offered;
    icon->SetSprite(offered ? theme->FreeCoinActiveBtn : theme->FreeCoinDeactiveBtn);
    btn->SetInteractable(offered);
    coinPnl->SetActive(offered);
    timerTxt->SetActive(state == State::Waiting);
    tickPnl->SetActive(state == State::Used);
}

} // namespace Tessaron::UI
