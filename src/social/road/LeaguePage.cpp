/*
 * Lays out the trophy road from the prizes and heights that LeagueRefrences holds. Show drives it:
 * it empties the bar, has UpdateTable place the rows and start the fill and scroll animations, and
 * then places the friends' markers. Rows and markers come from pools and are switched off there
 * before each new layout, while leagueItems lists the prize rows now in use. Once the database
 * manager reports that it has finished, the page also sends the kept prize orders again.
 */
#include "social/road/LeaguePage.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/animation/Tween.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/loading/DataBaseManager.h"
#include "foundation/log/Log.h"
#include "foundation/text/StringHelper.h"
#include "foundation/ui/BackManager.h"
#include "home/menu/MainMenuPage.h"
#include "social/friends/FriendsService.h"
#include "social/road/LeagueRefrences.h"
#include "social/road/RoadPrizeOrders.h"

namespace Tessaron::UI {

using Helpers::StringHelper::MoneyFormat;
using Server::Analytics;

namespace {
constexpr double FillSeconds = 0.5;
constexpr double ScrollSeconds = 1;
} // namespace

void LeaguePage::OnCreated() {
    PageManager::OnCreated();
    items = {coinTemplate, origin};
    leagueAvatarItem = {avatarTemplate, origin};
    leagueChatItem = {chatTemplate, origin};
    leagueEmojiItem = {emojiTemplate, origin};
    friendItem = {friendTemplate, origin};
    SetStartDepth(-LeagueRefrences::StartHeight);
    DataBaseManager::Instance()->onFinished.Add(this, [this] { Run(RoadPrizeOrders::DeliverKept()); });
}

void LeaguePage::Show() {
    PageManager::Show();
    Log::Information("show league page");
    BackManager::Instance()->AddBack([this] { HideLeague(); });
    mSliderImg->SetFillAmount(0);
    UpdateTable(true);
    PlaceFriends();
    // This has to follow UpdateTable, because HasRewardToClaim looks at the rows that were just
    // placed.
    AnalyticsManager::Instance()->SendEvent(
        Analytics::TrophyRoadClick, {{Analytics::HasRewardToClaim, TextOf(HasRewardToClaim())},
                                     {Analytics::RewardStep, TextOf(LeagueRefrences::Instance()->CurrentStep)}});
}

void LeaguePage::HideLeague() {
    Hide();
    PlayClick();
    MainMenuPage::Instance()->Show();
}

void LeaguePage::UpdateTable(bool move) {
    cupsTxt->SetText(MoneyFormat(Service::Profile::ProfileService::Instance()->GetTotalCups()));
    PlaceRows();
    Log::Information("Create All League Item");

    // Bar and scroller share this target: at 0.5 the bar ends half full and the list half way up.
    const double target = LeagueRefrences::Instance()->CalculateSliderAmount();
    Tween::ImageFillAmountLerp(mSliderImg, target, FillSeconds, true);
    if (!move)
        return;
    const auto scrollTo = [this](double position) { mScroller->SetVerticalNormalizedPosition(position); };
    scrollTo(0);
    Tween::FloatLerp(0, target, ScrollSeconds, true, scrollTo, scrollTo);
}

void LeaguePage::PlaceRows() {
    for (RowPool* pool : {&items, &leagueAvatarItem, &leagueChatItem, &leagueEmojiItem})
        pool->AllItemsOff();
    // The pools have just taken these rows back, so the old pointers must not be asked about
    // claims any more.
    leagueItems.clear();

    const LeagueRefrences* road = LeagueRefrences::Instance();
    // Three prizes give 418 + 2 * 400 = 1218.
    SetRoadLength(road->FriendsStep.empty() ? 0 : road->FriendsStep.back() - LeagueRefrences::StartHeight);
    double height = LeagueRefrences::FirstPrizeHeight;
    for (const Json& record : road->LeagueData) {
        const LeagueModel prize = LeagueModel::Read(record);
        if (RowPool* pool = PoolFor(prize))
            leagueItems.push_back(pool->GetActive()->Set(prize, 0, height));
        // The height grows even for a prize without a row. FriendsStep has an entry for each
        // prize, so skipping one here would shift later rows away from the friends' markers.
        height += LeagueRefrences::PrizeSpacing;
    }
}

LeaguePage::RowPool* LeaguePage::PoolFor(const LeagueModel& prize) {
    if (prize.type == LeagueModel::Coins)
        return &items;
    if (prize.type != LeagueModel::Cosmetic)
        return nullptr;
    // A cosmetic with neither mark in its title is an avatar. RoadPrizeOrders sorts titles by the
    // same marks in the same order, so change both together.
    if (prize.title.contains("EMOJI_"))
        return &leagueEmojiItem;
    return prize.title.contains("CHAT_") ? &leagueChatItem : &leagueAvatarItem;
}

void LeaguePage::PlaceFriends() {
    friendItem.AllItemsOff();
    for (const auto& [step, player] : Server::FriendsService::Instance()->friendsInLeaguePage)
        friendItem.GetActive()->Set(player);
}

bool LeaguePage::HasRewardToClaim() const {
    return std::ranges::any_of(leagueItems, [](const LeagueItem* row) { return row->mClaimBtn->Interactable(); });
}

} // namespace Tessaron::UI
