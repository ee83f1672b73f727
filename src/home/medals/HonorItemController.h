#pragma once

#include "foundation/ui/HonorsType.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"

namespace Tessaron::UI {

/// One tier of one medal. On the player's own card the next tier to earn shows its progress.
class HonorItemController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, mBtn)
    SCENE_REF(Image, icon)
    SCENE_REF(Node, progressRoot)
    SCENE_REF(Image, valueImg)
    SCENE_REF(Text, valueTxt)

    /// A locked tier lies beyond the one in progress.
    void Set(const QString& picture, HonorsType kind, int tier, bool earned, bool locked);
    void ShowDetail() const;

private:
    void OnCreated() override;
    bool IsInProgress() const { return !_earned && !lastItemLocked; }

    HonorsType mType{};
    int mId = 0;
    bool _earned = false;
    bool lastItemLocked = false;
};

} // namespace Tessaron::UI
