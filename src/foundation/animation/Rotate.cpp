/*
 * Turns the element about z every frame and, with pulse set, chains scale tweens in which the end
 * action of one starts the next.
 */
#include "foundation/animation/Rotate.h"

#include "foundation/animation/Tween.h"

namespace {

constexpr double FullTurn = 360;
constexpr double NearTarget = 0.1;

} // namespace

void Rotate::OnEnable() {
    if (pulse)
        Scale();
}

void Rotate::OnDisable() {
    _pulse.Stop();
}

void Rotate::Update() {
    QVector3D angles = LocalEuler();
    // fmod keeps the sign: 350 plus 20 gives 10, and -350 minus 20 gives -10.
    angles.setZ(static_cast<float>(std::fmod(angles.z() + mSpeed * mDirection * Time::Delta(), FullTurn)));
    SetLocalEuler(angles);
}

void Rotate::Scale() {
    // The current x scale picks the direction. With target 1.2, scale 1.2 heads back to 1 and
    // scale 1 heads for 1.2; a target x within 0.1 of 1 already counts as reached at normal size.
    const bool atTarget = std::abs(LocalScale().x() - targetScale.x()) < NearTarget;
    _pulse.Stop();
    _pulse =
        Tween::ScaleLerp(this, atTarget ? QVector3D(1, 1, 1) : targetScale, scaleDuration, true, [this] { Scale(); });
}
