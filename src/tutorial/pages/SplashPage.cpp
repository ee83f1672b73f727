/*
 * Drives the loading bar in two phases: frame updates creep towards a ceiling while loading lasts,
 * then a finishing call hands the bar to an animation that fills it, closes the page and starts
 * the HUD page.
 */
#include "tutorial/pages/SplashPage.h"

#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/text/StringHelper.h"
#include "platform/animation/Animate.h"
#include "tutorial/hud/HudPage.h"
#include "tutorial/ui/TutorialUIManager.h"

namespace Tessaron::Tutorial {

namespace {
/// Where the bar waits for the server.
constexpr double Ceiling = 80;
constexpr double Slowness = 5;
} // namespace

void SplashPage::Show() {
    show = true;
    mAnimator->SetActive(true);
    BringToFront();
    AnalyticsManager::Instance()->SendEvent("Visit_Scenes", {{"To_Scene", "Tutorial SplashPage"}});
    AnalyticsManager::Instance()->SendEvent("Welcome_Scene_Show", {{"Sequence_ID", "2"}});
}

void SplashPage::Update() {
    if (!mAnimator->ActiveSelf() || finished)
        return;
    // Each frame covers a share of the way that remains: from 40, a frame of 0.05 s adds 1 % of
    // 40, or 0.4. The clamp makes a frame longer than 5 s land on 80 instead of passing it.
    mCurrentSate += (Ceiling - mCurrentSate) * std::clamp(Time::Delta() / Slowness, 0.0, 1.0);
    ShowPercent(mCurrentSate / 100);
}

void SplashPage::ShowPercent(double share) {
    sliderAmount->SetFillAmount(share);
    sliderTxt->SetText(Helpers::StringHelper::PercentFormat(static_cast<int>(share * 100)));
}

void SplashPage::Finished() {
    if (finished)
        return;
    // Stops Update, which would otherwise write the bar against the animation.
    finished = true;
    const double from = mCurrentSate / 100;
    _fill = Animate::Value(this, from, 1, duration, [this](double share) { ShowPercent(share); })
                .SetEase(Ease::Linear)
                .OnComplete([this] {
                    Hide();
                    TutorialUIManager::Instance()->HudPage->Init();
                });
}

void SplashPage::Hide() {
    TutorialPageManager::Hide();
    // Every close sets this again, so a test has to switch it off afterwards.
    _skipStep2 = true;
    AnalyticsManager::Instance()->SendEvent(
        "Loading_Finish", {{"Sequence_ID", "3"}, {"Loading_Finish_Status", "Success"}, {"Skip_Step2", "True"}});
}

} // namespace Tessaron::Tutorial
