/*
 * Shows a prize on the trophy road and takes its claim from the tap to the handover. Set stores
 * the prize and draws it, leaving what differs by kind to the virtual methods. Claim calls these
 * in a fixed order: KeepClaim before the request, Description for analytics once the road is
 * reloaded, and HandOver after the player's data has been loaded again.
 */
#include "social/road/LeagueItem.h"

#include "accounts/profile/Profile.h"
#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/log/Log.h"
#include "foundation/text/StringHelper.h"
#include "foundation/ui/UIManager.h"
#include "home/menu/MainMenuPage.h"
#include "platform/scene/Input.h"
#include "server/legacy/ReplyTo.h"
#include "social/road/LeaguePage.h"
#include "social/road/LeagueRefrences.h"

namespace Tessaron::UI {

using Helpers::StringHelper::MoneyFormat;
using Server::Analytics;

void LeagueItem::OnCreated() {
    mClaimBtn->onClick.Add(this, [this] { Run(Claim()); });
}

LeagueItem* LeagueItem::Set(const LeagueModel& prize, double x, double y) {
    SendToBack();
    // Stored before anything is drawn, since ShowPrize and SetClaimBtn both read it.
    item = prize;
    mCupTxt->SetText(MoneyFormat(item.cupStep));
    ShowPrize();
    SetClaimBtn();
    SetLocalPosition(QVector3D(QPointF(x, y)));
    return this;
}

void LeagueItem::SetClaimBtn() {
    SetReached(Service::Profile::ProfileService::Instance()->GetTotalCups() >= item.cupStep);
    // With 300 cups and a step of 500 the row is neither reached nor claimed, even if used is set,
    // and its button shows the unreach face.
    SetClaimed(Reached() && item.used);
    const Faces faces = FacesIn(*UIManager::Instance()->UiSetting);
    const QString& reachedFace = item.used ? faces.used : faces.useable;
    mClaimBtn->image->SetSprite(Reached() ? reachedFace : faces.unreach);
    mClaimBtn->SetInteractable(Reached() && !item.used);
}

Task<> LeagueItem::Claim() {
    UIManager* hub = UIManager::Instance();
    LeagueRefrences* road = LeagueRefrences::Instance();
    const auto busy = hub->mLoadingPopUp->ShowWhileInScope();
    // Read before the first wait, as the pointer may be elsewhere by the time HandOver needs it.
    const QVector3D tapPosition = Input::Get().PointerPosition();

    // Comes before the request, so that a cosmetic prize's title is already kept if a later step
    // ends the claim.
    KeepClaim();
    const auto reply = co_await Server::ReplyTo(&Server::ServerManager::CommandUseLeaguePrize, item.id);
    // The road is reloaded only after a reply, and if either fails the claim ends before the event
    // is sent.
    if (!reply || !co_await road->Reload())
        co_return;
    AnalyticsManager::Instance()->SendEvent(
        Analytics::TrophyRoadRewardClaim,
        {{Analytics::RewardStep, TextOf(road->CurrentStep)}, {Analytics::Reward, Description()}});

    try {
        co_await Profile::Instance()->GetUserData();
    } catch (const Error& error) {
        // The row stays as it is, so that another tap takes the claim to its end.
        Log::Warning("Cannot reload the player after a claim: {Error}", error);
        hub->CommonError();
        co_return;
    }

    // A refused prize skips the refresh of the table and of the home page's notification.
    if (co_await HandOver(tapPosition)) {
        hub->LeaguePage->UpdateTable(false);
        hub->mainMenuPage->UpdateHomePageNotif();
    }
}

} // namespace Tessaron::UI
