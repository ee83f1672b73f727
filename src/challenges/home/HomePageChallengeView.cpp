/*
 * Draws the challenge's button, panels and countdown on the home tab and opens the challenge's web
 * page on a tap. Changes of the active challenge, of the subscription and the end of data loading
 * all lead to UpdateHomePageChallenge, which first resets the look and then builds it up from both
 * records. The change of the active challenge also reads the unlock level again before drawing.
 * When the countdown runs out, the held challenge is cleared and the same drawing starts over.
 */
#include "challenges/home/HomePageChallengeView.h"

#include "accounts/profile/ProfileService.h"
#include "challenges/ChallengeManager.h"
#include "foundation/loading/DataBaseManager.h"
#include "foundation/log/LogFailure.h"
#include "foundation/text/Localize.h"
#include "foundation/ui/UIManager.h"
#include "platform/animation/Animate.h"
#include "server/config/ConfigManager.h"
#include "server/settings/URLManager.h"
#include "shop/web/WebViewManager.h"

namespace Tessaron::UI {

using Challenge::ChallengeManager;
using Server::ChallengeData;
using Server::SubscriptionData;
using Status = Server::ChallengeSubscriptionStatus;

namespace {

constexpr double PulseScale = 1.1;
constexpr double PulseSeconds = 0.5;

// Takes the first entry with the id. A missing entry throws, so that the caller keeps its earlier
// level instead of taking some default for a configured one.
int UnlockLevelIn(const std::vector<Config::Model::ConfigData>& configs) {
    for (const auto& entry : configs) {
        if (entry.name == HomePageChallengeView::UnlockLevelConfigId)
            return Json(entry.value).ToInt();
    }
    throw Error("no such entry");
}

/// The page hides the busy overlay when it is ready.
void OpenSite(bool withSubscription) {
    QString url = Managers::URLTools::URLManager::Instance()->url.webview;
    // The path is appended without a separator, so the configured address has to end in a slash.
    // Challenge 12 adds "challenge-stats/12"; without a held subscription the start page opens
    // even if the statistics were asked for.
    if (const auto subscription = ChallengeManager::Instance()->GetSubscriptionData(); subscription && withSubscription)
        url += "challenge-stats/" + TextOf(subscription->challengeId);
    UIManager::Instance()->mLoadingPopUp->Show();
    WebView::WebViewManager::Instance()->OpenUrl(url, 0, 0, 0, 0);
}

} // namespace

void HomePageChallengeView::Initialize() {
    challengeButton->onClick.Set(this, [this] {
        ChallengeManager::Instance()->SendEvent(ChallengeButtonEventKey);
        ShowChallenges(false);
    });
    challengeSecondButton->onClick.Set(this, [this] {
        ChallengeManager::Instance()->SendEvent(ChallengeSecondButtonEventKey);
        ShowChallenges(true);
    });
    // Leads to the same page as the second button, but sends no event and does not check the
    // level.
    challengeClaimButton->onClick.Set(this, [this] { ShowClaimPopUp(); });
    SubscribeEvents();
}

// The handlers are registered with this view as their owner. Only the first one reloads the unlock
// level; the other two redraw with the level already known.
void HomePageChallengeView::SubscribeEvents() {
    ChallengeManager* manager = ChallengeManager::Instance();
    manager->OnUpdateActiveChallengeEvent.Add(this, [this] { Run(OnUpdateActiveChallengeEvent()); });
    manager->OnUpdateSubscriptionDataEvent.Add(this, [this] { UpdateSubscriptionDataUI(); });
    DataBaseManager::Instance()->onFinished.Add(this, [this] { OnApplicationStart(); });
}

void HomePageChallengeView::UpdateChallengeUI() {
    Run(OnUpdateActiveChallengeEvent());
}

// A failure to load or parse the level is logged and the drawing still goes ahead. unlockLevel
// then keeps its last value, which is 0 at the start and so locks out nobody whose level index is
// 0 or more.
Task<> HomePageChallengeView::OnUpdateActiveChallengeEvent() {
    try {
        unlockLevel = UnlockLevelIn(co_await Server::ConfigManager::Instance()->GetConfigs());
    } catch (const Error& error) {
        Log::Error("cant get unlockLevel config or parse that : " + error.Message());
    }
    UpdateActiveChallengeUI();
}

void HomePageChallengeView::OnTimesUp() {
    // Cleared before the redraw, which would otherwise start from the challenge that has just run
    // out.
    ChallengeManager::Instance()->ClearChallenge();
    UpdateActiveChallengeUI();
}

void HomePageChallengeView::UpdateActiveChallengeUI() {
    Run(LogFailure(UpdateHomePageChallenge()));
}

// Both sides count from 0: with unlockLevel 4, a level index of 4 is enough and 3 is not.
bool HomePageChallengeView::IsChallengeLevelUnlocked() const {
    return Service::Profile::ProfileService::Instance()->GetUserLevelZeroIndex() >= unlockLevel;
}

// Before subscribing, only the closing of the subscription period matters. Afterwards that period
// has no direct say, and the status with the remaining retries and revives decides.
bool HomePageChallengeView::IsChallengeDeactivated(const std::optional<ChallengeData>& challenge,
                                                   const std::optional<SubscriptionData>& subscription) {
    if (!challenge)
        return true;
    if (!subscription)
        return challenge->IsSubscriptionClosed();
    return subscription->status != Status::IN_PROGRESS && !subscription->CanRetry(*challenge) &&
           !subscription->CanRevive(*challenge);
}

Task<> HomePageChallengeView::UpdateHomePageChallenge() {
    const auto challenge = co_await ChallengeManager::Instance()->GetActiveChallenges();
    // Read after the await, so that it matches the state at drawing time. Nothing below suspends
    // again, so one refresh draws to its end before another can continue.
    const auto subscription = ChallengeManager::Instance()->GetSubscriptionData();
    // Without a challenge there is nothing to lock, and the deactivated look applies instead.
    const bool isLocked = challenge && !IsChallengeLevelUnlocked();

    // The resets come before the branches because each branch sets only what differs from the
    // plain look. The locked branch, for one, moves the logo that UpdateChallengeButton has just
    // put back.
    TurnOffChallengePanel();
    ResetChallengeIconAnimation();
    UpdateChallengeButton();
    challengeLockIcon->SetActive(isLocked);
    if (isLocked) {
        challengeButton->image->SetSprite(inProgressSprite);
        challengeLogo->SetLocalPosition(specialChallengeIconPosition);
    } else if (IsChallengeDeactivated(challenge, subscription)) {
        challengeButton->image->SetSprite(deactivatedSprite);
    } else {
        // The challenge is present here, since IsChallengeDeactivated returns true for an absent
        // one.
        UpdateChallengeIcon(*challenge, subscription);
    }
    // Last, because a countdown that has run out starts the next refresh.
    if (challenge && subscription)
        UpdateChallengePanel(*challenge, *subscription);
}

void HomePageChallengeView::UpdateChallengeIcon(const ChallengeData& challenge,
                                                const std::optional<SubscriptionData>& subscription) {
    if (!subscription) {
        challengeButton->image->SetSprite(notRegisteredSprite);
        // Swings between scale 1 and 1.1, half a second each way, until
        // ResetChallengeIconAnimation kills it. The handle must be kept in _tweener for that.
        _tweener = Animate::Scale(challengeLogo, PulseScale, PulseSeconds)
                       .SetEase(Ease::Linear)
                       .SetLoops(Animation::Endless, LoopType::Yoyo);
        return;
    }
    const bool rewardWaits = subscription->status == Status::SUCCESS;
    challengeTitleTxt->SetText(challenge.title);
    challengeInformation->SetActive(true);
    // The two panels exclude each other: a waiting reward shows claimPanel, and a claimed one
    // shows neither.
    challengePanel->SetActive(!rewardWaits && subscription->status != Status::CLAIMED);
    claimPanel->SetActive(rewardWaits);
    if (subscription->status != Status::LOCKED)
        challengeButton->image->SetSprite(rewardWaits ? finishedSprite : inProgressSprite);
}

void HomePageChallengeView::UpdateChallengePanel(const ChallengeData& challenge, const SubscriptionData& subscription) {
    const ChallengeManager* manager = ChallengeManager::Instance();
    // A closed subscription is drawn as a failed one.
    const bool failed = subscription.status == Status::FAILED || subscription.status == Status::CLOSED;
    challengeDynamicProgress->UpdateSlider(manager->TotalStep(), manager->CurrentStep(), failed);
    challengeFinishDateTimer->Init(challenge.LocalFinishDeadline(), [this] { OnTimesUp(); });
}

void HomePageChallengeView::TurnOffChallengePanel() {
    challengePanel->SetActive(false);
    claimPanel->SetActive(false);
}

void HomePageChallengeView::UpdateChallengeButton() {
    challengeLogo->SetLocalPosition(normalChallengeIconPosition);
}

// The kill comes first, since a running pulse would overwrite the scale. The scale is then set by
// hand because a pulse can stop halfway, say at 1.07.
void HomePageChallengeView::ResetChallengeIconAnimation() {
    _tweener.Kill();
    challengeLogo->SetLocalScale(1);
}

void HomePageChallengeView::ShowChallenges(bool withSubscription) {
    if (IsChallengeLevelUnlocked()) {
        OpenSite(withSubscription);
        return;
    }
    // Shown counted from 1, so an unlockLevel of 4 reads as level 5. The sum is made in 64 bits
    // and cannot overflow even at the largest int.
    const TextMap level{{"Level", TextOf(unlockLevel + 1LL)}};
    UIManager::Instance()->CommonError(Localize("ERROR_CHALLENGE_INSUFFICIENT_LEVEL", level));
}

void HomePageChallengeView::ShowClaimPopUp() {
    OpenSite(true);
}

} // namespace Tessaron::UI
