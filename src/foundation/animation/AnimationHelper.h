#pragma once

#include "platform/animation/Animation.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Image.h"

namespace UI::Tools {

/// The settings that the helper's three animations share.
class CommonClass : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_VALUE(double, endValue, 0.1)
    SCENE_VALUE(double, duration, 1)
    SCENE_VALUE(bool, loop, true)
    SCENE_VALUE(Ease::Kind, ease, Ease::Linear)
    SCENE_VALUE(LoopType::Kind, loopType, LoopType::Yoyo)

    Animation Tweener;

    Animation ApplyTo(const Animation& animation) const;
};

/// Fades whichever of the three is set.
class AlphaClass : public UI::Tools::CommonClass {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_OPTIONAL(Node, canvasGroup)
    SCENE_OPTIONAL(Image, img)
    SCENE_OPTIONAL(Image, spr)
};

/// Scales or moves `tr` when it is set.
class TransformClass : public UI::Tools::CommonClass {
    Q_OBJECT
    QML_ANONYMOUS

public:
    // Not called tr in C++, where every QObject has a function of that name.
    SCENE_VALUE_AS(Node*, node, tr, nullptr)
};

/// Gives scene elements a looping fade, scale pulse and jump:
///
///     AnimationHelper { startWhenEnabled: true; alpha.img: glow; pulse.tr: icon; pulse.endValue: 1.2 }
class AnimationHelper : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UI::Tools::AlphaClass* alpha READ Alpha CONSTANT)
    Q_PROPERTY(UI::Tools::TransformClass* pulse READ Pulse CONSTANT)
    Q_PROPERTY(UI::Tools::TransformClass* jump READ Jump CONSTANT)

public:
    using Component::Component;

    SCENE_VALUE(bool, startWhenEnabled, false)

    AlphaClass* Alpha() { return &_alpha; }
    TransformClass* Pulse() { return &_pulse; }
    TransformClass* Jump() { return &_jump; }

    void Initialize();
    /// Leaves the fade and the pulse where they are; the jump goes on.
    void StopAnimation();

private:
    void OnEnable() override;
    void OnDisable() override;

    void StartFade();
    void StartPulse();
    void StartJump();

    AlphaClass _alpha;
    TransformClass _pulse;
    TransformClass _jump;
};

} // namespace UI::Tools

// Inside Tessaron the name UI means Tessaron::UI, and scene fields cannot begin with "::".
namespace Tessaron::UI::Tools {
using ::UI::Tools::AnimationHelper;
}
