#pragma once

#include "foundation/ui/HonorsType.h"
#include "foundation/ui/PageManager.h"

namespace Tessaron::UI {

/// What one tier of a medal asks for, and how far the player has come.
class AchievmentsProgressPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Node, mProgressPnl)
    SCENE_REF(Node, mUnavailablePnl)
    SCENE_REF(Text, mProgressDescriptionTxt)
    SCENE_REF(Text, mTargerTxt)
    SCENE_REF(Text, mDescriptionTxt)
    SCENE_REF(Image, mSlider)
    SCENE_REF(Image, mICon)
    SCENE_STATE(bool, earned, Earned, false)

    using PageManager::Show;
    void Show(bool inProgress, int target, int current, HonorsType kind, int tier, bool isEarned);

    static QString GetEarnedDescription(HonorsType kind, const QStringList& arguments);
    static QString GetDescription(HonorsType kind, const QStringList& arguments);
};

} // namespace Tessaron::UI
