#include "challenges/views/ChallengeButton.h"

#include "accounts/profile/ProfileService.h"

namespace Tessaron::UI {

void ChallengeButton::Init(Action action, int price) {
    txt->SetText(price);
    txt->SetColor(Service::Profile::ProfileService::Instance()->GetCoins() < price ? Qt::red : Qt::white);
    btn->onClick.Set(this, std::move(action));
}

} // namespace Tessaron::UI
