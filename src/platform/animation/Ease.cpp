/*
 * Turns plain progress into eased progress through one shared table of Qt curves, indexed by Kind.
 */
#include "platform/animation/Ease.h"

#include <QEasingCurve>

#include <array>

double Ease::Apply(Kind ease, double progress) {
    using enum QEasingCurve::Type;
    // In the order of Kind.
    static const std::array<QEasingCurve, Flash + 1> curves{
        Linear, InSine,  OutSine,   InOutSine, InQuad,  OutQuad,   InOutQuad, InCubic,   OutCubic,   InOutCubic,
        InExpo, OutExpo, InOutExpo, InBack,    OutBack, InOutBack, InBounce,  OutBounce, OutElastic, OutQuint,
    };
    // Bypasses the curve at both ends, so an animation lands exactly on its goal.
    if (progress <= 0 || progress >= 1)
        return std::clamp(progress, 0.0, 1.0);
    return curves.at(ease).valueForProgress(progress);
}
