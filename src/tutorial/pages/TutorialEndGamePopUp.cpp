/*
 * Presents the player's progress after a won game as a line of stages, where the earlier ones are
 * already ticked and the current one is ticked in an animation. Opening fills the texts and sets
 * the line at once; a coroutine then plays the effects, waits for the tick and only after that
 * offers the button. There are two such lines, and a flag kept by the splash page picks the one
 * shown and shifts the stage index by one.
 */
#include "tutorial/pages/TutorialEndGamePopUp.h"

#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/Wait.h"
#include "foundation/effects/ParticleManager.h"
#include "platform/animation/Animate.h"
#include "platform/core/Completion.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/pages/SplashPage.h"
#include "tutorial/ui/TutorialUIManager.h"

namespace Tessaron::Tutorial {

namespace {

/// The tick's fill overshoots, so that it is surely whole.
constexpr double TickOvershoot = 1.5;
constexpr double OkGrowSeconds = 0.5;
constexpr double OkSettleSeconds = 0.1;
const QVector3D Overshoot(1.2F, 1.2F, 1);

bool SkipStep2() {
    return TutorialUIManager::Instance()->SplashPage->SkipStep2();
}

} // namespace

void TutorialTickController::Show(Action endAction) {
    SetDone(false);
    numberTransform->SetLocalScale(0);
    bg->SetLocalScale(0);
    _sequence.Kill();
    _sequence = Animate::NewSequence(this)
                    .Append(Animate::Scale(bg, bgShowScale, bgScaleUpDuration))
                    .Append(Animate::Scale(bg, 1, bgScaleDownDuration / 2))
                    .Append(Animate::Fill(tickImg, TickOvershoot, tickDuration).SetEase(Ease::Linear))
                    .AppendCallback(std::move(endAction));
}

void TutorialTickController::SetDone(bool done) const {
    bg->SetLocalScale(1);
    numberTransform->SetLocalScale(done ? 0 : 1);
    tickImg->SetFillAmount(done ? 1 : 0);
}

QString TutorialEndGamePopUp::GetLevelMsg(int level) {
    switch (static_cast<Steps>(level)) {
    case Steps::step01:
        return "مرحله اول از آموزش رو انجام دادی!";
    case Steps::step02:
        return "وقتشه با یه حریف تمرینی بازی کنی!";
    case Steps::step03:
        return "مرحله دوم از آموزش رو انجام دادی!";
    case Steps::step04:
        return "همه مراحل آموزشی رو تموم کردی!";
    default:
        return {};
    }
}

// Supplies the Sequence_ID sent when the button is pressed. Unlike in the level texts, step05 has
// an entry here, and levels without one share "101".
QString TutorialEndGamePopUp::SequenceOf(int level) {
    switch (static_cast<Steps>(level)) {
    case Steps::step01:
        return "-1";
    case Steps::step02:
        return "27";
    case Steps::step03:
        return "35";
    case Steps::step04:
        return "41";
    case Steps::step05:
        return "1";
    default:
        return "101";
    }
}

void TutorialEndGamePopUp::Show(const QString& message, int level, Action okAction, const QString& okMsg,
                                int msgTextSize) {
    FinishHiding();
    PageManager::Show();
    mOkTxt->SetText(okMsg);
    mLevelTxt->SetText(GetLevelMsg(level));
    mMessageTxt->SetText(message);
    mMessageTxt->SetFontSize(msgTextSize);
    mOkBtn->SetLocalScale(0);
    mOkBtn->SetInteractable(false);
    mOkBtn->onClick.Set(this, [this, level, okAction = std::move(okAction)] {
        // Blocks a second press, which would run okAction twice.
        mOkBtn->SetInteractable(false);
        okAction();
        AnalyticsManager::Instance()->SendEvent(
            "Progress_Pop_Up_Next",
            {{"Progress", NameOf(static_cast<Steps>(level))}, {"Sequence_ID", SequenceOf(level)}});
        PlayClick();
    });

    const bool skip = SkipStep2();
    panelForSkipStep2->SetActive(skip);
    panel->SetActive(!skip);
    // The stages before this one are done already; this one is ticked in front of the player.
    const int current = skip ? std::max(level - 1, 0) : level;
    // With the skip, level 2 marks stage 0 and leaves stage 1 to be animated; without it, stages 0
    // and 1 are marked and stage 2 is animated. Level 0 gives 0 either way. Present works out the
    // same line and index again, and the two must agree.
    const auto& line = skip ? ticksForSkipStep2 : ticks;
    for (int index = 0; index < line.size(); ++index)
        line.at(index)->SetDone(index < current);

    // An earlier run still under way would enable the button before the new tick is through.
    _present.Stop();
    _present = Run(Present(level));

    switch (static_cast<Steps>(level)) {
    case Steps::step02:
        AnalyticsManager::Instance()->SendEvent("Tutorial_Second_Game_Finished");
        break;
    case Steps::step03:
        AnalyticsManager::Instance()->SendEvent("Tutorial_Third_Game_Finished");
        break;
    case Steps::step04:
        AnalyticsManager::Instance()->SendEvent("Progress_Pop_Up_Show");
        break;
    default:
        break;
    }
    AnalyticsManager::Instance()->SendEvent("A_B_Test", {{"Skip_Step2", skip ? "True" : "False"}});
}

Task<> TutorialEndGamePopUp::Present(int level) {
    co_await Wait::OneSecond();
    ParticleManager::Instance()->WinGame();
    PlaySFX(SFX::WinTutorial);
    co_await Wait::OneSecond();
    const bool skip = SkipStep2();
    const auto& line = skip ? ticksForSkipStep2 : ticks;
    const int index = skip ? std::max(level - 1, 0) : level;
    // A level past the end of the line has no tick to wait for; the button must still appear, or
    // the player could not go on.
    if (index < line.size()) {
        // Turns the tick's end callback into something to await, which keeps the button locked
        // until the sequence has run through.
        const Completion<> ticked;
        line.at(index)->Show([ticked] { ticked.Resolve(); });
        co_await ticked.Wait();
    }
    mOkBtn->SetInteractable(true);
    _okGrowth = Animate::NewSequence(this)
                    .Append(Animate::Scale(mOkBtn, Overshoot, OkGrowSeconds))
                    .Append(Animate::Scale(mOkBtn, 1, OkSettleSeconds));
}

} // namespace Tessaron::Tutorial
