#pragma once

#include <QtQml/qqml.h>

/// How an animation spreads its change over its time. In QML: `ease: Ease.OutBack`.
namespace Ease {
Q_NAMESPACE
QML_ELEMENT

// clang-format off
enum Kind {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce,
    OutElastic,
    /// Covers most of the way at once, then settles.
    Flash,
    Default = OutQuad,
};
// clang-format on
Q_ENUM_NS(Kind)

/// Maps 0 to 0 and 1 to 1; the back and elastic kinds overshoot in between.
double Apply(Kind ease, double progress);

} // namespace Ease
