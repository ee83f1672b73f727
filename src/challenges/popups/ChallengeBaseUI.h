#pragma once

#include "challenges/popups/ChallengePage.h"

namespace Tessaron::UI {

/// Base of the pop-ups that show one state of the player's subscription, with the paid ways out of a failure.
class ChallengeBaseUI : public Tessaron::UI::ChallengePage {
    Q_OBJECT
    QML_ANONYMOUS

public:
    static constexpr auto ReviveEventKey = "cs_revive_btn_clicked";
    static constexpr auto RetryEventKey = "cs_retry_btn_clicked";

    void ShowInfo();
    /// The action runs once the revive is paid.
    void Revive(Action action = {});
    void Retry();
    void SuccessPayment();
    void InsufficientCoin();
    void OnSubscriptionTimesUp() { view->retryBtn->btn->SetInteractable(false); }

    /// The player's text for a refusal of the service.
    static QString GetErrorMessage(const QString& conflict);

protected:
    void OnCreated() override;
    void Present(const Server::ChallengeData& challenge) override { ShowProgress(challenge, false); }

    void ShowProgress(const Server::ChallengeData& challenge, bool failed);
    void OfferRevive(const Server::ChallengeData& challenge, Action onTap);
    void OfferRetry(const Server::ChallengeData& challenge);
    /// Tells the player that a call got no answer, and gives way once the service's record shows that the subscription
    /// has moved on.
    void AnswerLost();

private:
    struct Payment;

    Task<> Pay(Payment payment, Action afterwards);
    Task<> ReloadProfileAndHide();
    void ShowUses(const ChallengeButton& button, bool anyLeft);

    HandlerId _awaitingRecord = HandlerId::None;
};

} // namespace Tessaron::UI
