/*
 * Starts an endless scale tween on enabling; disabling kills it and restores scale 1, wherever the
 * beat had got to.
 */
#include "foundation/animation/HeartBeat.h"

#include "platform/animation/Animate.h"

void HeartBeat::OnEnable() {
    tween = Animate::Scale(this, endValue, duration).SetLoops(Animation::Endless, LoopType::Yoyo);
}

void HeartBeat::OnDisable() {
    tween.Kill();
    SetLocalScale(1);
}
