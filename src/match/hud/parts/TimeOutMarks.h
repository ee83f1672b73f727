#pragma once

#include "platform/widgets/Animator.h"

namespace Tessaron::UI::Hud {

/// One mark for each turn that a player has let run out.
class TimeOutMarks : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_LIST(Animator, mTimeOutIcon)

    /// Shows just so many, quietly.
    void Set(int count) const;
    /// Stamps those of the first so many that are still hidden, with a sound; answers how many that were.
    int Reveal(int count) const;
};

} // namespace Tessaron::UI::Hud
