#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Tessaron::UI {

/// One player on the result page; also known as ResultPopUp::PlayersUI.
class ResultColumn : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Image, mAvatar)
    SCENE_REF(Text, mNameTxt)
    SCENE_REF(Text, mLevelTxt)
    /// The experience bar, which only the own column has.
    SCENE_OPTIONAL(Image, mSlider)
    /// Its state "Show" is the level-up.
    SCENE_REF(Animator, mAnim)

    /// A column with a bar takes its level and fill from the profile, which must not have been reloaded yet.
    void Set(const QString& sprite, const QString& name, int level);
    /// Flies the experience in and fills the bar to the reloaded profile's.
    void SetMyNewResults(int xpCount);
    /// Ends what SetMyNewResults began.
    void StopCounting() { _counting.EndScope(); }

private:
    Task<> FillBar(int level, double fill);
    Task<> FillTo(double fill) const;

    /// Counted from 0, before the match.
    int lastLevel = 0;
    Scope _counting;
};

} // namespace Tessaron::UI
