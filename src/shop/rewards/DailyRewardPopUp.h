#pragma once

#include "foundation/ui/PageManager.h"
#include "shop/rewards/DailyRewardItemController.h"

namespace Tessaron::UI {

/// The ladder of daily prizes, which opens from the gift pop-up and leads back to it.
class DailyRewardPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_LIST(Tessaron::UI::DailyRewardItemController, items)

    void Show() override;
    void BackToFreeCoin();
};

} // namespace Tessaron::UI
