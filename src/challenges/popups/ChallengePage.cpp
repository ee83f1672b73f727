/*
 * Opens a challenge pop-up and fills it from the active challenge. Setup shows the page at once
 * and Fill follows as a task, so the content arrives when the challenge has loaded. Derived
 * pop-ups add their part through Present.
 */
#include "challenges/popups/ChallengePage.h"

#include "challenges/ChallengeManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/log/LogFailure.h"
#include "foundation/ui/BackManager.h"

namespace Tessaron::UI {

void ChallengePage::OnCreated() {
    PageManager::OnCreated();
    Offer(view->closeBtn, [this] { Hide(); });
}

void ChallengePage::Offer(Button* button, Action action) {
    button->SetActive(true);
    Bind(button, [action = std::move(action)] {
        PlayClick();
        action();
    });
}

void ChallengePage::Setup() {
    // Comes before Show so that a hide still in progress cannot carry over into the new showing.
    FinishHiding();
    Show();
    BackManager::Instance()->AddBack(Guard([this] { Hide(); }));
    Run(LogFailure(Fill()));
}

Task<> ChallengePage::Fill() {
    const auto challenge = co_await Challenge::ChallengeManager::Instance()->RequireActiveChallenge();
    view->challengeTimerDisplay->Init(challenge.LocalFinishDeadline(), [this] { OnTimesUp(); });
    view->titleTxt->SetText(challenge.title);
    // The reference is to a local of this coroutine, so Present must not keep it in callbacks that
    // run later.
    Present(challenge);
    view->challengeReward->Setup();
}

void ChallengePage::SetupDescription(const QStringList& lines) {
    // Pooled rows are reused, so the old ones are switched off first; otherwise a shorter list
    // would leave earlier lines visible.
    view->descriptionPool.DeactivateItems();
    for (const QString& line : lines)
        view->descriptionPool.GetActive()->Setup(line);
}

} // namespace Tessaron::UI
