/*
 * Starts up to three independent tweens from the scene's settings and skips those whose target is
 * unset. With startWhenEnabled they start and stop with the component; otherwise Initialize and
 * StopAnimation have to be called from outside.
 */
#include "foundation/animation/AnimationHelper.h"

#include "platform/animation/Animate.h"

namespace UI::Tools {

Animation CommonClass::ApplyTo(const Animation& animation) const {
    return animation.SetEase(ease).SetLoops(loop ? Animation::Endless : 1, loopType);
}

void AnimationHelper::Initialize() {
    StartFade();
    StartPulse();
    StartJump();
}

void AnimationHelper::StopAnimation() {
    _alpha.Tweener.Kill();
    _pulse.Tweener.Kill();
}

void AnimationHelper::OnEnable() {
    if (startWhenEnabled)
        Initialize();
}

void AnimationHelper::OnDisable() {
    if (startWhenEnabled)
        StopAnimation();
}

void AnimationHelper::StartFade() {
    // endValue is the fade's target here, but the target scale in StartPulse.
    if (_alpha.canvasGroup)
        _alpha.Tweener = _alpha.ApplyTo(Animate::FadeGroup(_alpha.canvasGroup, _alpha.endValue, _alpha.duration));
    for (Image* image : {_alpha.img, _alpha.spr}) {
        if (image)
            _alpha.Tweener = _alpha.ApplyTo(Animate::Fade(image, _alpha.endValue, _alpha.duration));
    }
}

void AnimationHelper::StartPulse() {
    if (_pulse.node)
        _pulse.Tweener = _pulse.ApplyTo(Animate::Scale(_pulse.node, _pulse.endValue, _pulse.duration));
}

void AnimationHelper::StartJump() {
    if (!_jump.node)
        return;
    // Keeps the node's world height and sets x and z to zero: from (3, 2, 5) the landing point is
    // (0, 2, 0).
    const QVector3D landing(0, _jump.node->WorldPosition().y(), 0);
    _jump.ApplyTo(Animate::Jump(_jump.node, landing, _jump.endValue, 1, _jump.duration));
}

} // namespace UI::Tools
