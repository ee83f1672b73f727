#pragma once

#include "platform/animation/Animation.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "tutorial/TutorialSteps.h"

#include <QUrl>

namespace Tessaron::Tutorial {

/// A speech bubble of the script: who speaks, what they say and, when the bubble leads on, a button. The speaker
/// changes sides from one bubble to the next. A video bubble also plays a film.
class TutorialPopUpHandler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Where the scene puts the bubble.
    enum class Placement { Centre, Top, Authored };
    Q_ENUM(Placement)

    SCENE_REF(Animator, mAnimator)
    SCENE_REF(Text, msgTxt)
    SCENE_REF(Text, btnTxt)
    SCENE_REF(Button, btn)
    /// The speaker's picture.
    SCENE_OPTIONAL(Image, mIcon)
    /// The rival's picture, shown beside a forced bubble.
    SCENE_OPTIONAL(Node, mRivalIcon)
    /// Pulses while the descriptor asks for it.
    SCENE_OPTIONAL(Node, mRotate)
    /// Whether this is a video bubble, whose button comes up late.
    SCENE_VALUE(bool, gifPopUp, false)
    /// Who speaks when the descriptor names nobody.
    SCENE_VALUE(QUrl, defaultSpeaker, QUrl("qrc:/avatars/AVATAR_12.svg"))
    SCENE_STATE(bool, iconIsright, IconIsRight, true)
    /// The screen behind is dimmed and takes no taps.
    SCENE_STATE(bool, dimmed, Dimmed, false)
    SCENE_STATE(Tessaron::Tutorial::TutorialPopUpHandler::Placement, placement, Place, Placement::Authored)
    /// The film of a video bubble; the scene loads and plays it.
    SCENE_STATE(QUrl, clip, Clip, {})

    /// Shown as a video pop-up.
    bool show = false;

    void Show(const StepsController& descriptor, bool forced);
    void ShowGif(const StepsController& descriptor);
    void Hide(double delay = 0);
    void BGBlockActivate(bool active) { SetDimmed(active); }
    /// The text is given in logical order; the text widget shapes it.
    void TextDialogue(const QString& text, Action endAction);

    bool IsShowing() const override { return mAnimator->ActiveSelf(); }

private:
    void BringUpButton(double delay, Action action);

    Routine _switchOff;
    Routine _buttonDelay;
    Animation _buttonGrowth;
    Animation _iconGrowth;
    Animation _pulse;
};

} // namespace Tessaron::Tutorial
