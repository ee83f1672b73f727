/*
 * Gives each subscription state its own pop-up: registering, reviving or retrying after a failure,
 * retrying when closed, and claiming when completed. The shared base draws the progress and
 * carries out the paid requests, while registering and claiming are sent from here. Both hold the
 * busy overlay until their coroutine ends, so it is also up while an error is reported.
 */
#include "challenges/popups/ChallengeStatePopUps.h"

#include "challenges/ChallengeManager.h"
#include "challenges/service/ChallengeErrors.h"
#include "foundation/ui/UIManager.h"
#include "server/errors/RestClientException.h"

namespace Tessaron::UI {

using Challenge::ChallengeManager;

void ChallengeUnregisteredPopup::OnCreated() {
    ChallengeBaseUI::OnCreated();
    Offer(view->registerBtn, [this] { Run(Register()); });
}

Task<> ChallengeUnregisteredPopup::Register() {
    UIManager* hub = UIManager::Instance();
    const auto busy = hub->mLoadingPopUp->ShowWhileInScope();
    ChallengeManager::Instance()->SendEvent(RegisterEventKey);
    try {
        const auto challenge = co_await ChallengeManager::Instance()->RequireActiveChallenge();
        co_await ChallengeManager::Instance()->Subscribe(challenge.id);
        // Reached only once the service has accepted; after a failure the page stays open for
        // another attempt.
        Hide();
    } catch (const Exceptions::ChallengeSubscriptionException& refusal) {
        Log::Information(refusal.Message());
        // The refusal's own message is shown as it is, without passing through GetErrorMessage.
        hub->CommonError(refusal.Message());
    } catch (const ServiceApi::Exceptions::NoAnswerException& error) {
        Log::Information(error.Message());
        // Registration may have gone through all the same, so the page waits for the record. If
        // there was no subscription before and the update brings one, it hides.
        AnswerLost();
    } catch (const Error& error) {
        Log::Information(error.Message());
        hub->CommonError();
    }
}

void ChallengeFailedPopup::Present(const Server::ChallengeData& challenge) {
    // Draws the bar in its normal look, as the base passes false for failed.
    ChallengeBaseUI::Present(challenge);
    OfferRevive(challenge, [this] { Revive(); });
    OfferRetry(challenge);
}

void ChallengeClosePopUp::Present(const Server::ChallengeData& challenge) {
    ChallengeBaseUI::Present(challenge);
    // A closed subscription gets no revive offer here, only a retry.
    OfferRetry(challenge);
}

void ChallengeCompletedPopup::OnCreated() {
    ChallengeBaseUI::OnCreated();
    Offer(view->claimBtn, [this] { Run(ClaimReward()); });
}

// Unlike Register, both failure paths hide the page after their message, so another attempt starts
// from a newly opened pop-up.
Task<> ChallengeCompletedPopup::ClaimReward() {
    UIManager* hub = UIManager::Instance();
    const auto busy = hub->mLoadingPopUp->ShowWhileInScope();
    ChallengeManager::Instance()->SendEvent(ClaimEventKey);
    try {
        const auto challenge = co_await ChallengeManager::Instance()->RequireActiveChallenge();
        co_await ChallengeManager::Instance()->Claim(challenge.id);
    } catch (const ServiceApi::Exceptions::NoAnswerException&) {
        AnswerLost();
        Hide();
    } catch (const Error&) {
        hub->CommonError();
        Hide();
    }
}

} // namespace Tessaron::UI
