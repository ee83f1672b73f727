/*
 * Draws one day of the daily prize ladder and claims the prize when today's cell is tapped. Set
 * fills the cell and binds the tap to Claim, which asks the server for the prize, reloads the
 * player and the season record, and then leads back to the gift pop-up. The season record has to
 * be reloaded before SetDailyRewardTime runs, because the gift pop-up draws its daily card from
 * it.
 */
#include "shop/rewards/DailyRewardItemController.h"

#include "accounts/profile/Profile.h"
#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/core/ActionScheduler.h"
#include "foundation/effects/ParticleManager.h"
#include "foundation/text/Localize.h"
#include "foundation/text/StringHelper.h"
#include "foundation/ui/UIManager.h"
#include "server/legacy/ReplyTo.h"
#include "shop/rewards/DailyRewardPopUp.h"
#include "shop/rewards/FreeCoinPopUp.h"

namespace Tessaron::UI {

using Helpers::StringHelper::MoneyFormat;
using Server::Analytics;

namespace {
constexpr double LeaveDelay = 0.5;
}

void DailyRewardItemController::Set(int coins, int index, int today) {
    day = index;
    mCoinTxt->SetText(MoneyFormat(coins));
    // Days count from 0 in the code and from 1 on screen, so index 0 is labelled 1.
    dayTxt->SetText(LocalizePositional("TITLE_DAILY_DAY", {TextOf(index + 1)}));
    // With today at 2, cells 0 and 1 get receivedSpr, cell 2 gets nowSpr and cell 3 onwards gets
    // soonSpr.
    const QString& otherDay = index < today ? receivedSpr : soonSpr;
    mImage->SetSprite(index == today ? nowSpr : otherDay);
    mBtn->SetInteractable(index == today);
    shine->SetActive(index == today);
    mBtn->onClick.Set(this, [this] { Run(Claim()); });
}

Task<> DailyRewardItemController::Claim() {
    UIManager* hub = UIManager::Instance();
    const auto busy = hub->mLoadingPopUp->ShowWhileInScope();
    const auto reply = co_await Server::ReplyTo(&Server::ServerManager::CommandGetDailyReward);
    if (!reply)
        co_return;
    // A refusal does not end the claim. The reload and the way back still follow, and just the
    // particles and the analytics event are held back.
    const bool granted = Server::ErrorCodeOf(*reply) == 0;
    if (!granted)
        hub->NotApplicable();

    // A refusal means that these are out of date too.
    try {
        co_await Profile::Instance()->GetUserData();
        co_await Service::Profile::ProfileService::Instance()->GetSeasonInfo();
    } catch (const std::exception& error) {
        Log::Warning("Cannot reload the player after the daily prize: {Error}", error);
        hub->CommonError();
        co_return;
    }

    mBtn->SetInteractable(false);
    // The delayed call holds the hub and not this cell, so it does not depend on the cell half a
    // second later.
    ActionScheduler::Instance()->CallAction([hub] { hub->DailyRewardPopUp->BackToFreeCoin(); }, LeaveDelay, false);
    hub->FreeCoinPopUp->SetDailyRewardTime();
    if (granted) {
        ParticleManager::Instance()->ReceivedReward({});
        AnalyticsManager::Instance()->SendEvent(Analytics::DailyRewardClaim, {{Analytics::DayOfReward, TextOf(day)}});
    }
}

} // namespace Tessaron::UI
