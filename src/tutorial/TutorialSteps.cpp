/*
 * Keeps the tutorial's place as a step and an index into that step's bubbles, and runs the timed
 * hints. GetCurrentStepDetails turns the place into a bubble or null, but it can also hide a
 * pop-up, set an action or send an event, so it is no plain lookup. Update calls DoDynamicHint
 * whenever more than rate has passed since lastTime, and Hint and Answer act through
 * TutorialManager if MayAct agrees.
 */
#include "tutorial/TutorialSteps.h"

#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/animation/Tween.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/text/LocalizationController.h"
#include "platform/core/Completion.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/board/TutorialBoardController.h"
#include "tutorial/hud/HudPage.h"
#include "tutorial/ui/TutorialPopUpHandler.h"
#include "tutorial/ui/TutorialUIManager.h"

namespace Tessaron::Tutorial {

QString NameOf(Steps step) {
    // Must keep the order of the Steps values. A step beyond the array makes at() throw.
    constexpr std::array Names{"step01", "step02", "step03", "step04", "step05"};
    return Names.at(static_cast<std::size_t>(step));
}

QString StepsController::msg() const {
    return Localization::LocalizationController::GetString(localizationKey, arguments);
}

QString StepsController::btnMsg() const {
    return btnLocalizationKey.isEmpty() ? QString()
                                        : Localization::LocalizationController::GetString(btnLocalizationKey);
}

void TutorialSteps::SetStep(Steps step) {
    currentStep = step;
    currentIndex = 0;
}

StepsController* TutorialSteps::GetCurrentStepDetails() {
    auto* tutorial = TutorialManager::Instance();
    const auto pick = [this](const QList<StepsController*>& list) -> StepsController* {
        // Running past the end gives null: index 3 in a list of 3 has no bubble. For step03 and
        // step04 the same index is clamped to 2 below, which repeats the last one.
        return currentIndex >= 0 && currentIndex < list.size() ? list[currentIndex] : nullptr;
    };
    switch (currentStep) {
    case Steps::step01:
        if (tutorial->NearBaseIsOpen()) {
            tutorial->HighlightNearBase(true);
            TutorialUIManager::Instance()->CommonPopUpHandler->Hide();
            return nullptr;
        }
        return pick(step01);
    case Steps::step02:
        if (currentIndex == 0 && !step02.isEmpty()) {
            AnalyticsManager::Instance()->SendEvent("PopUp_Show",
                                                    {{"Sequence_ID", "24"}, {"Description", "Make_Words_Reach_Enemy"}});
            step02[0]->action = [this] { StartSecondGame(); };
            return step02[0];
        }
        return pick(step02);
    case Steps::step03:
    case Steps::step04: {
        const auto& list = currentStep == Steps::step03 ? step03 : step04;
        if (list.isEmpty())
            return nullptr;
        // The clamped value is written back, so currentIndex itself never stays beyond the list
        // after this call.
        currentIndex = std::clamp(currentIndex, 0, static_cast<int>(list.size()) - 1);
        return list[currentIndex];
    }
    default:
        return nullptr;
    }
}

void TutorialSteps::StartSecondGame() {
    TutorialManager::Instance()->StartSecondGame();
    // Has to precede the lookup: at index 0 that would return the first bubble again, with this
    // method as its action.
    NextIndex();
    auto* hub = TutorialUIManager::Instance();
    if (auto* bubble = GetCurrentStepDetails())
        hub->CommonPopUpHandler->Show(*bubble, false);
    else
        hub->CommonPopUpHandler->Hide();
    AudioManager::Instance()->PlaySFX(SFX::Click);
    hub->HudPage->TurnOnOffPinPanel(true);
}

void DynamicHintClass::Update() {
    if (Time::Now() - lastTime > rate)
        DoDynamicHint();
}

void DynamicHintClass::DoDynamicHint() {
    ResetTime();
}

void DynamicHintClass::ResetTime() {
    lastTime = Time::Now();
}

bool DynamicHintClass::MayAct() {
    const auto* tutorial = TutorialManager::Instance();
    return !tutorial->endGame && !tutorial->GamePaused && !tutorial->matchMaking && !tutorial->preventSelect &&
           !tutorial->useHint && tutorial->WhosTurn == 0 && !tutorial->NearBasePopUp;
}

void Hint::DoDynamicHint() {
    // Reset before the checks, so a refused hint also waits a full interval for its next try.
    ResetTime();
    auto* tutorial = TutorialManager::Instance();
    // One letter in the answer still allows a hint; two or more mean that a word is being built.
    if (!MayAct() || TutorialUIManager::Instance()->HudPage->Answer().size() > 1)
        return;
    tutorial->GetHint(true);
    AnalyticsManager::Instance()->SendEvent("Tutorial_Hint_Shown", {{"Game_Count", NameOf(tutorial->CurrentStep())}});
}

void Answer::DoDynamicHint() {
    ResetTime();
    const QString word = TutorialUIManager::Instance()->HudPage->Answer();
    if (MayAct() && !word.isEmpty())
        TutorialManager::Instance()->DynamicCheckAnswer(word);
}

void DynamicHint::Show(const QString& text, Position position) {
    // Stops a pulse still running, which would otherwise hide the new text when it ended.
    StopRoutines();
    SetLocalScale(0);
    SetActive(true);
    SetLocalPosition((position == Position::Bottom ? mBottomTop : mTopPos)->LocalPosition());
    mMessageTxt->SetText(text);
    Run(Pulse());
}

Task<> DynamicHint::Pulse() {
    constexpr double Beat = 0.5;
    // Each beat waits for the one before. Five beats of 0.5 make about 2.5 seconds, and the last
    // shrinks the text to nothing before it is switched off.
    for (const double scale : {1.0, 1.1, 0.9, 1.1, 0.0}) {
        const Completion<> done;
        Tween::ScaleLerp(this, {float(scale), float(scale), 1}, Beat, true, [done] { done.Resolve(); });
        co_await done.Wait();
    }
    SetActive(false);
}

} // namespace Tessaron::Tutorial
