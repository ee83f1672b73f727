/*
 * Holds what the card's tabs have in common. A tap does not select the tab directly: it asks the
 * card, which unselects the former tab and then calls Select on this one, so that one tab at most
 * is on. Init must run first, since both the tap and the sprites go through _tab.
 */
#include "home/card/BaseTab.h"

#include "accounts/profile/Profile.h"
#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/loading/DataBaseManager.h"

namespace Tessaron::UI {

using Server::Analytics;

void BaseTab::Init(ITab* card) {
    _tab = card;
    btn->onClick.Add(this, [this] { _tab->SelectCategory(this); });
}

void BaseTab::Select() {
    SetSelected(true);
    scroller->SetVerticalNormalizedPosition(1);
}

void BaseTab::UnSelect() {
    SetSelected(false);
}

void BaseTab::SetSelected(bool selected) {
    btn->image->SetSprite(selected ? _tab->SelectSpr() : _tab->UnselectSpr());
    btn->label->SetLocalPosition(QVector3D(selected ? textPanelSelectPosition : textPanelUnselectPosition));
    SetActive(selected);
}

// The figures come from the local database and profile service, not from the player shown on the
// card.
void BaseTab::ReportVisit() {
    const DataBase& data = DataBaseManager::Instance()->DB;
    AnalyticsManager::Instance()->SendEvent(
        Analytics::SelfProfileVisit,
        {{Analytics::InventorySnapShot, data.GetUnlockItemList()},
         {Analytics::StatSnapShot, data.GetStats(data.Profile->Stats, data.Profile->Achievements)},
         {Analytics::CurrentAvatar, Service::Profile::ProfileService::Instance()->GetAvatarName()}});
}

} // namespace Tessaron::UI
