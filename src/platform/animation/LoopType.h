#pragma once

#include <QtQml/qqml.h>

/// How an animation repeats. In QML: `loopType: LoopType.Yoyo`.
namespace LoopType {
Q_NAMESPACE
QML_ELEMENT

enum Kind {
    /// Every loop plays from the start.
    Restart,
    /// Every second loop plays backwards.
    Yoyo,
};
Q_ENUM_NS(Kind)

} // namespace LoopType
