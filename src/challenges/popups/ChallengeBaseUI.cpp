/*
 * Shows progress and offers the paid revive and retry for the challenge pop-ups built on it. Both
 * offers end in Pay, which takes a Payment describing the request, its limit and its event, and
 * turns each kind of failure into its own message. A paid request reloads the profile and then
 * hides the pop-up. When no answer arrives, the pop-up stays open and waits for the next
 * subscription update to learn whether the status has changed.
 */
#include "challenges/popups/ChallengeBaseUI.h"

#include "accounts/profile/Profile.h"
#include "challenges/ChallengeManager.h"
#include "challenges/popups/ChallengeInfoPopUp.h"
#include "challenges/service/ChallengeErrors.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/effects/ParticleManager.h"
#include "foundation/log/LogFailure.h"
#include "foundation/text/Localize.h"
#include "foundation/ui/UIManager.h"
#include "platform/core/Checked.h"
#include "server/errors/RestClientException.h"

namespace Tessaron::UI {

using Challenge::ChallengeManager;
using Server::ChallengeData;
using Server::SubscriptionData;

namespace {

// These texts are compared with the service's refusals character by character, so they must not be
// reworded or translated.
constexpr auto ReviveLimitReached = "max revive count exceeded";
constexpr auto RetryLimitReached = "max retry count exceeded";

// For callers that cannot work without a subscription; HeldStatus is the variant that accepts an
// absent one.
SubscriptionData HeldSubscription() {
    return Required(ChallengeManager::Instance()->GetSubscriptionData(), "subscription");
}

// An absent subscription is a value of its own here, so its appearing or vanishing also counts as
// a change when two results are compared.
std::optional<Server::ChallengeSubscriptionStatus> HeldStatus() {
    const auto subscription = ChallengeManager::Instance()->GetSubscriptionData();
    return subscription ? std::optional(subscription->status) : std::nullopt;
}

} // namespace

/// What tells a revive from a retry.
struct ChallengeBaseUI::Payment {
    const char* eventKey;
    // Pointers to members let one Pay serve both requests: it calls this one on the manager and
    // reads the limit below from the loaded challenge.
    Task<SubscriptionData> (ChallengeManager::*request)(int challengeId);
    int ChallengeData::*limit;
    const char* limitReached;
};

void ChallengeBaseUI::OnCreated() {
    ChallengePage::OnCreated();
    Offer(view->infoBtn, [this] { ShowInfo(); });
}

void ChallengeBaseUI::ShowInfo() {
    UIManager::Instance()->ChallengeInfoPopUp->Setup();
}

void ChallengeBaseUI::ShowProgress(const ChallengeData& challenge, bool failed) {
    const auto* manager = ChallengeManager::Instance();
    view->hintTxt->SetActive(true);
    // An empty list gives an empty hint, as value() does not fail on a missing index.
    view->hintTxt->SetText(challenge.descriptions.value(0));
    // A subscription that has ended has no checkpoint under way, and so nothing to put on a bar.
    view->challengeDynamicProgress->SetActive(manager->TotalStep() > 0 || manager->CurrentStep() > 0);
    view->challengeDynamicProgress->UpdateSlider(manager->TotalStep(), manager->CurrentStep(), failed);
}

// Changes the colour only. A dimmed button still takes taps, and the service's refusal then tells
// the player the limit.
void ChallengeBaseUI::ShowUses(const ChallengeButton& button, bool anyLeft) {
    button.btn->image->SetColor(anyLeft ? QColor(Qt::white) : view->disableColor);
}

void ChallengeBaseUI::OfferRevive(const ChallengeData& challenge, Action onTap) {
    const int revives = HeldSubscription().reviveCount;
    view->reviveBtn->btn->SetActive(true);
    // The count of revives already used selects the price, so the first revive is priced at 0
    // uses.
    view->reviveBtn->Init(std::move(onTap), Server::PriceAt(challenge.reviveCost, revives));
    // With a limit of 3, the button is white at 0 to 2 revives and dimmed from 3 on.
    ShowUses(*view->reviveBtn, revives < challenge.maxAllowedRevive);
}

void ChallengeBaseUI::OfferRetry(const ChallengeData& challenge) {
    const int retries = HeldSubscription().retryCount;
    const bool isOpen = !challenge.IsSubscriptionClosed();
    view->retryBtn->btn->SetActive(isOpen);
    // Undoes what OnSubscriptionTimesUp did in an earlier showing. It has to precede the
    // countdown's Init below, so that it cannot override a new time-out.
    view->retryBtn->btn->SetInteractable(true);
    view->retryBtn->Init([this] { Retry(); }, Server::PriceAt(challenge.retryCost, retries));
    ShowUses(*view->retryBtn, retries < challenge.maxAllowedRetry);
    view->subscriptionDeadlineTimer->SetActive(isOpen);
    view->subscriptionDeadlineTimer->Init(challenge.LocalSubscriptionDeadline(), [this] { OnSubscriptionTimesUp(); });
}

void ChallengeBaseUI::Revive(Action action) {
    Run(Pay({ReviveEventKey, &ChallengeManager::Revive, &ChallengeData::maxAllowedRevive, ReviveLimitReached},
            std::move(action)));
}

void ChallengeBaseUI::Retry() {
    Run(Pay({RetryEventKey, &ChallengeManager::Retry, &ChallengeData::maxAllowedRetry, RetryLimitReached}, {}));
}

// Makes one paid request and reports how it ended. Every failure leaves through co_return, so the
// success effects and the follow-up action run only after the service has accepted the request.
Task<> ChallengeBaseUI::Pay(Payment payment, Action afterwards) {
    UIManager* hub = UIManager::Instance();
    ChallengeManager* manager = ChallengeManager::Instance();
    // Declared outside the try block because the conflict handler reads the limit from it.
    ChallengeData challenge;
    try {
        // Bound to the try block, so the busy overlay is released before a message or the success
        // effects appear.
        const auto busy = hub->mLoadingPopUp->ShowWhileInScope();
        manager->SendEvent(payment.eventKey);
        challenge = co_await manager->RequireActiveChallenge();
        co_await (manager->*payment.request)(challenge.id);
    } catch (const Exceptions::ChallengeConflictException& conflict) {
        // Reaching the limit is the one conflict whose text carries a number: with maxAllowedRetry
        // 3, Count becomes "3". Other conflicts go through GetErrorMessage.
        const TextMap limit{{"Count", TextOf(challenge.*payment.limit)}};
        hub->CommonError(conflict.Message() == payment.limitReached
                             ? Localize("ERROR_GAME_SHIELD_LIMIT_EXCEEDED", limit)
                             : GetErrorMessage(conflict.Message()));
        co_return;
    } catch (const Exceptions::InsufficientCoinException&) {
        InsufficientCoin();
        co_return;
    } catch (const ServiceApi::Exceptions::NoAnswerException&) {
        AnswerLost();
        co_return;
    } catch (const Error&) {
        // The general handler has to stay last, or it would take the cases above that have their
        // own messages.
        hub->CommonError();
        co_return;
    }
    SuccessPayment();
    // Does not wait for the profile reload that SuccessPayment started, so the pop-up may still be
    // showing when this runs.
    if (afterwards)
        afterwards();
}

void ChallengeBaseUI::AnswerLost() {
    UIManager::Instance()->CommonError(Localize("ERROR_CHALLENGE_TRY_LATER"));
    Event<>& updated = ChallengeManager::Instance()->OnUpdateSubscriptionDataEvent;
    // Drops the listener of an earlier lost answer, so that repeated attempts leave a single one
    // waiting.
    updated.Remove(_awaitingRecord);
    // The status is captured now, to be compared at the next update. If it was FAILED and is then
    // IN_PROGRESS, the pop-up hides; if it is still FAILED, it stays.
    _awaitingRecord = updated.Add(this, [this, &updated, before = HeldStatus()] {
        updated.Remove(_awaitingRecord);
        // What this pop-up offered was booked after all.
        if (HeldStatus() != before && IsShowing())
            Hide();
    });
}

void ChallengeBaseUI::SuccessPayment() {
    PlaySFX(SFX::PayCoin);
    ParticleManager::Instance()->SpentCoin();
    Run(ReloadProfileAndHide());
}

Task<> ChallengeBaseUI::ReloadProfileAndHide() {
    // The pop-up stays up until the reload has finished, so the new balance is asked for before
    // the player moves on.
    co_await LogFailure(::Profile::Instance()->GetUserData());
    Hide();
}

void ChallengeBaseUI::InsufficientCoin() {
    PlaySFX(SFX::NoGold);
    UIManager::Instance()->NeedCoin();
}

// Maps the service's exact wording to a text key. Unknown wording falls back to the try-later
// text, and an empty message gives an empty string.
QString ChallengeBaseUI::GetErrorMessage(const QString& conflict) {
    static const TextMap keys{
        {"time to subscribe is over", "ERROR_CHALLENGE_REGISTRATION_OVER"},
        {"cannot retry a challenge which is not failed or closed", "ERROR_CHALLENGE_NOT_LOST"},
        {RetryLimitReached, "ERROR_CHALLENGE_NO_MORE_TRIES"},
        {"cannot revive a challenge which is closed", "ERROR_CHALLENGE_NOT_ALLOWED"},
        {"cannot revive a challenge which is not failed", "ERROR_CHALLENGE_NOT_ALLOWED"},
        {ReviveLimitReached, "ERROR_CHALLENGE_NO_MORE_TRIES"},
    };
    if (conflict.isEmpty())
        return {};
    return Localize(keys.Has(conflict) ? keys.At(conflict) : "ERROR_CHALLENGE_TRY_LATER");
}

} // namespace Tessaron::UI
