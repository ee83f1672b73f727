/*
 * Shows a price, coloured by the player's coins at the time of the call, and sets the click
 * action. A later change in coins needs another Init.
 */
#include "challenges/views/ChallengeButton.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/text/StringHelper.h"

namespace Tessaron::UI {

void ChallengeButton::Init(Action action, int price) {
    txt->SetText(Helpers::StringHelper::MoneyFormat(price));
    txt->SetColor(Service::Profile::ProfileService::Instance()->GetCoins() < price ? Qt::red : Qt::white);
    btn->onClick.Set(this, std::move(action));
}

} // namespace Tessaron::UI
