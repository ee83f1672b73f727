/*
 * Fills a speech bubble from a step's descriptor, places it and, if the step has an action, brings
 * up a button that runs it. Show first clears what the previous bubble left behind, since one
 * handler is reused for many steps. ShowGif adds a film on top of Show, and Hide plays the exit
 * and switches the bubble off after a delay. The current step, read from TutorialManager, decides
 * placement and dimming.
 */
#include "tutorial/ui/TutorialPopUpHandler.h"

#include "foundation/core/ActionScheduler.h"
#include "platform/animation/Animate.h"
#include "tutorial/TutorialManager.h"

namespace Tessaron::Tutorial {

namespace {

constexpr double IconGrowSeconds = 0.2;
constexpr double ButtonDelay = 0.1;
/// A film has time to make its point before the player may go on.
constexpr double VideoButtonDelay = 8;
constexpr double ButtonGrowSeconds = 0.5;
constexpr double ButtonSettleSeconds = 0.1;
constexpr double PulseSeconds = 0.6;
const QVector3D Overshoot(1.2F, 1.2F, 1);

bool IsServerGame(Steps step) {
    return step == Steps::step03 || step == Steps::step04;
}

} // namespace

void TutorialPopUpHandler::Show(const StepsController& descriptor, bool forced) {
    // A switch-off still pending from an earlier Hide would take this new bubble away and empty
    // its clip.
    _switchOff.Stop();
    mAnimator->SetActive(true);
    mAnimator->Play("Show");
    BringToFront();
    if (mRivalIcon)
        mRivalIcon->SetActive(forced);

    btnTxt->SetText(descriptor.btnMsg());
    btnTxt->SetFontSize(descriptor.btnMsgSize);
    msgTxt->SetFontSize(descriptor.msgSize);
    btn->onClick.Clear();
    btn->SetActive(false);
    // The previous bubble's delayed callback would otherwise enable and grow the button for the
    // new text.
    _buttonDelay.Stop();
    _buttonGrowth.Kill();

    if (mIcon) {
        // Flips on each Show of a bubble with an icon. The state starts as true, so the first such
        // bubble has it false.
        SetIconIsRight(!IconIsRight());
        mIcon->SetSprite((descriptor.speaker.isEmpty() ? defaultSpeaker : descriptor.speaker).toString());
        mIcon->SetLocalScale(0);
        _iconGrowth.Kill();
        _iconGrowth = Animate::Scale(mIcon, 1, IconGrowSeconds);
    }

    const auto* manager = TutorialManager::Instance();
    const TutorialSteps* steps = manager ? manager->tutorialSteps : nullptr;
    const Steps step = steps ? steps->currentStep : Steps::step01;
    if (forced) {
        SetPlace(Placement::Centre);
        msgTxt->SetText(descriptor.msg());
        BringUpButton(ButtonDelay, descriptor.action);
    } else {
        TextDialogue(descriptor.msg(), {});
        // The old pulse has to end before the scale returns to 1, or it would go on changing it.
        _pulse.Kill();
        if (mRotate) {
            mRotate->SetLocalScale(1);
            if (descriptor.animateTxt)
                _pulse = Animate::Scale(mRotate, 1.08, PulseSeconds).SetLoops(Animation::Endless, LoopType::Yoyo);
        }
        if (descriptor.action)
            BringUpButton(gifPopUp ? VideoButtonDelay : ButtonDelay, descriptor.action);
        // The server games, step03 and step04, keep the placement the bubble already has; an
        // unforced bubble of another step goes to the top.
        if (!IsServerGame(step))
            SetPlace(Placement::Top);
    }

    // Checked on each Show, so the next bubble also lifts the dimming. At step02 with index 0 the
    // centre replaces the place chosen above.
    const bool secondGameBrief = steps && step == Steps::step02 && steps->currentIndex == 0;
    BGBlockActivate(secondGameBrief);
    if (secondGameBrief)
        SetPlace(Placement::Centre);
}

void TutorialPopUpHandler::ShowGif(const StepsController& descriptor) {
    show = true;
    Show(descriptor, false);
    // Emptied first so that a film equal to the last one still arrives as a change of clip.
    SetClip({});
    SetClip(descriptor.VideoClip);
    mAnimator->Play("Show");
}

void TutorialPopUpHandler::Hide(double delay) {
    mAnimator->Play("Hide");
    // The flag drops at once, while IsShowing follows the animator and stays true until the
    // delayed switch-off.
    show = false;
    _buttonDelay.Stop();
    _switchOff.Stop();
    _switchOff = ActionScheduler::Instance()->CallAction(Guard([this] {
                                                             mAnimator->SetActive(false);
                                                             SetClip({});
                                                         }),
                                                         delay, false);
}

void TutorialPopUpHandler::TextDialogue(const QString& text, Action endAction) {
    msgTxt->SetText(text);
    if (endAction)
        endAction();
}

void TutorialPopUpHandler::BringUpButton(double delay, Action action) {
    btn->SetLocalScale(0);
    if (!action)
        return;
    btn->SetActive(true);
    btn->SetInteractable(false);
    // The button takes taps as soon as it starts to grow. In a text bubble that is after 0.1
    // seconds, and it settles at full size after 0.1 + 0.5 + 0.1 = 0.7; in a video bubble the same
    // points are 8 and 8.6 seconds.
    _buttonDelay =
        ActionScheduler::Instance()->CallAction(Guard([this] {
                                                    btn->SetInteractable(true);
                                                    _buttonGrowth =
                                                        Animate::NewSequence(this)
                                                            .Append(Animate::Scale(btn, Overshoot, ButtonGrowSeconds))
                                                            .Append(Animate::Scale(btn, 1, ButtonSettleSeconds));
                                                }),
                                                delay, false);
    btn->onClick.Set(this, [this, action = std::move(action)] {
        // One tap leads on; a second would run the step twice.
        btn->SetInteractable(false);
        // A tap may come while the button is still growing, and two animations would then drive
        // the same scale.
        _buttonGrowth.Kill();
        _buttonGrowth = Animate::Scale(btn, 0, ButtonGrowSeconds);
        action();
    });
}

} // namespace Tessaron::Tutorial
