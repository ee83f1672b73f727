/*
 * Shows the failed state with a revive on offer, or lets the player give up. Either way the action
 * stored in OnHideAction is carried on.
 */
#include "challenges/popups/ChallengeGiveUpPopup.h"

#include "challenges/ChallengeManager.h"

namespace Tessaron::UI {

void ChallengeGiveUpPopup::OnCreated() {
    ChallengeBaseUI::OnCreated();
    Offer(view->giveUpBtn, [this] { GiveUp(); });
}

void ChallengeGiveUpPopup::Present(const Server::ChallengeData& challenge) {
    ShowProgress(challenge, true);
    // OnHideAction is read at the tap, not here, so it may still be set after Present.
    OfferRevive(challenge, [this] { Revive(OnHideAction); });
    const auto subscription = Challenge::ChallengeManager::Instance()->GetSubscriptionData();
    // Only a closed subscription with no revives left blocks the button. In other states a used-up
    // limit merely dims it.
    const bool isOver = subscription && subscription->status == Server::ChallengeSubscriptionStatus::CLOSED &&
                        subscription->reviveCount >= challenge.maxAllowedRevive;
    view->reviveBtn->btn->SetInteractable(!isOver);
}

void ChallengeGiveUpPopup::GiveUp() {
    // May be unset, in which case giving up just hides the pop-up.
    if (OnHideAction)
        OnHideAction();
    Hide();
}

} // namespace Tessaron::UI
