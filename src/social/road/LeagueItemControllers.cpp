/*
 * Supplies what differs between the kinds of prize: what the row shows, its button faces, its name
 * in analytics and its handover. The coin row plays an effect at the tap and passes the amount on,
 * while cosmetic prizes go through RoadPrizeOrders: the title is kept before the claim is sent,
 * and an order for it is placed afterwards. The answer to that order picks the message and decides
 * whether the base class refreshes the table.
 */
#include "social/road/LeagueItemControllers.h"

#include "foundation/effects/ParticleManager.h"
#include "foundation/text/StringHelper.h"
#include "foundation/ui/UIManager.h"
#include "home/cosmetics/AvatarsRefrence.h"
#include "home/cosmetics/EmojiesRefrence.h"
#include "social/road/RoadPrizeOrders.h"

namespace Tessaron::UI {

using Helpers::StringHelper::MoneyFormat;

void LeagueItemController::ShowPrize() {
    const UISettings* theme = UIManager::Instance()->UiSetting;
    mRewardTxt->SetText(MoneyFormat(item.value));
    // Gems and stars have icons of their own; every other type is drawn as coins.
    if (item.type == LeagueModel::Gems)
        mRewardIcon->SetSprite(theme->Gem);
    else
        mRewardIcon->SetSprite(item.type == LeagueModel::Stars ? theme->LeaderboardStarIcon : theme->Coin);
}

LeagueItem::Faces LeagueItemController::FacesIn(const UISettings& theme) const {
    return {theme.leagueBtnCoinUnreach, theme.leagueBtnCoinUseable, theme.leagueBtnCoinUsed};
}

QString LeagueItemController::Description() const {
    return QString("Coin : %1 ").arg(item.value);
}

// Nothing here can be refused, so the result is always true. The base class has already loaded the
// player again by now.
Task<bool> LeagueItemController::HandOver(QVector3D tapPosition) {
    ParticleManager::Instance()->ReceivedReward(tapPosition.toVector2D());
    UIManager::Instance()->CoinsReceived(item.value);
    co_return true;
}

LeagueItem::Faces LeagueCosmeticItem::FacesIn(const UISettings& theme) const {
    return {theme.leagueBtnAvatarUnreach, theme.leagueBtnAvatarUseable, theme.leagueBtnAvatarUsed};
}

void LeagueCosmeticItem::KeepClaim() {
    RoadPrizeOrders::Keep(item.title);
}

Task<bool> LeagueCosmeticItem::HandOver(QVector3D /*tapPosition*/) {
    using RoadPrizeOrders::Answer;
    const auto answer = co_await RoadPrizeOrders::Place(item.title);
    // No answer at all is not the same as Failed: it shows no message here and counts as not
    // handed over.
    if (!answer)
        co_return false;

    UIManager* hub = UIManager::Instance();
    switch (*answer) {
    case Answer::Failed:
    case Answer::NotApplicable:
        hub->NotApplicable();
        break;
    case Answer::NeedsCoins:
        hub->NeedCoin();
        break;
    case Answer::AlreadyOwned:
        hub->PreviouslyAdded();
        break;
    case Answer::Added:
        RoadPrizeOrders::ShowReward(item.title);
        break;
    }
    // IsOwned sets the result, not the message shown above; where it says no, Claim leaves the
    // table as it is.
    co_return RoadPrizeOrders::IsOwned(*answer);
}

void LeagueAvatarItemController::ShowPrize() {
    mIconImg->SetSprite(AvatarsRefrence::Instance()->GetAvatars(item.title));
}

void LeagueEmojiItemController::ShowPrize() {
    const auto emoji = EmojiesRefrence::Instance()->GetEmojiItemByName(item.title);
    // A title without a matching emoji gives an empty sprite name.
    mIconImg->SetSprite(emoji ? emoji->spr : QString());
}

void LeagueChatItemController::ShowPrize() {
    chatTxt->SetText(EmojiesRefrence::Instance()->GetChatByName(item.title));
}

// Replaces the avatar faces of LeagueCosmeticItem, which the emoji row keeps.
LeagueItem::Faces LeagueChatItemController::FacesIn(const UISettings& theme) const {
    return {theme.leagueBtnChatUnreach, theme.leagueBtnChatUseable, theme.leagueBtnChatUsed};
}

} // namespace Tessaron::UI
