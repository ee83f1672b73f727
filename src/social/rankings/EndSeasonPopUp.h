#pragma once

#include "foundation/ui/BackEntry.h"
#include "foundation/ui/PageManager.h"
#include "social/rankings/AwardView.h"
#include "social/rankings/LeaderboardItemController.h"

namespace Tessaron::UI {

/// The outcome of a season: its winners, their awards and the player's own place.
class EndSeasonPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_LIST(Tessaron::UI::LeaderboardItemController, leaderboardItems)
    SCENE_REF(Tessaron::UI::LeaderboardItemController, myRankItem)
    SCENE_LIST(UI::PopUps::Achievement::Items::AwardView, awards)
    SCENE_REF(Button, continueBtn)

    void SetMe(const Json& stats);
    /// Slots without a winner are hidden, and winners without a slot left out.
    void SetWinners(Json::List winners);

    using PageManager::Show;
    /// The action runs once, however the pop-up is closed.
    void Show(Action hideAction);
    void Hide() override;

private:
    void OnCreated() override;

    Action _hideAction;
    BackEntry _back;
};

} // namespace Tessaron::UI
