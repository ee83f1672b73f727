#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Animator.h"

namespace Tessaron::Tutorial {

/// Base of the tutorial's animated pages. Unlike the main scene's pages they report no visit and join no hub.
class TutorialPageManager : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The page's root, with the states "Show" and "Hide".
    SCENE_REF(Animator, mAnimator)
    SCENE_VALUE(double, animationTime, 0.3)

    virtual void Show();
    virtual void Hide();
    bool IsShowing() const override { return show; }

    /// Runs once the show animation has ended.
    Action onEndShow = [] {};

protected:
    bool show = false;

private:
    Routine _shown;
    Routine _hidden;
};

} // namespace Tessaron::Tutorial
