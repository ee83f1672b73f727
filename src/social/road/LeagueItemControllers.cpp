#include "social/road/LeagueItemControllers.h"

#include "foundation/effects/ParticleManager.h"
#include "foundation/text/Localize.h"
#include "foundation/ui/UIManager.h"
#include "home/cosmetics/AvatarsRefrence.h"
#include "home/cosmetics/EmojiesRefrence.h"
#include "home/medals/AchievmentRecievedAnimate.h"
#include "server/legacy/ReplyTo.h"
#include "server/legacy/StoreItemPurchaseType.h"

namespace Tessaron::UI {

namespace {

enum class OrderResult { Added = 0, Failed = 1, NeedsCoins = 101, NotApplicable = 103, AlreadyOwned = 111 };

void ShowPicturePrize(const Image& picture, const QString& kindKey, bool isAvatar) {
    const QSize size = picture.size().toSize();
    UIManager::Instance()->AchievmentRecievedAnimate->ShowLeaguePrize(picture.Sprite(), size.width(), size.height(),
                                                                      Localize(kindKey), isAvatar);
}

} // namespace

void LeagueItemController::ShowPrize() {
    const UISettings* theme = UIManager::Instance()->UiSetting;
    mRewardTxt->SetText(item.value);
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

Task<bool> LeagueItemController::HandOver(QVector3D tapPosition) {
    ParticleManager::Instance()->ReceivedReward(tapPosition.toVector2D());
    co_return true;
}

LeagueItem::Faces LeagueCosmeticItem::FacesIn(const UISettings& theme) const {
    return {theme.leagueBtnAvatarUnreach, theme.leagueBtnAvatarUseable, theme.leagueBtnAvatarUsed};
}

Task<bool> LeagueCosmeticItem::HandOver(QVector3D /*tapPosition*/) {
    const bool owned = co_await AddOrder();
    if (owned)
        Unlock();
    co_return owned;
}

Task<bool> LeagueCosmeticItem::AddOrder() {
    const auto reply = co_await Server::ReplyTo(&Server::ServerManager::CommandAddStoreOrderItemsByType, OrderCode(),
                                                NameOf(Server::StoreItemPurchaseType::PRIZE));
    if (!reply)
        co_return false;

    UIManager* hub = UIManager::Instance();
    switch (static_cast<OrderResult>(Server::ErrorCodeOf(*reply))) {
    case OrderResult::Failed:
    case OrderResult::NotApplicable:
        hub->NotApplicable();
        co_return false;
    case OrderResult::NeedsCoins:
        hub->NeedCoin();
        co_return false;
    case OrderResult::AlreadyOwned:
        hub->PreviouslyAdded();
        break;
    case OrderResult::Added:
        ShowReward();
        break;
    }
    co_return true;
}

void LeagueAvatarItemController::ShowPrize() {
    mIconImg->SetSprite(AvatarsRefrence::Instance()->GetAvatars(item.title));
}

void LeagueAvatarItemController::ShowReward() const {
    ShowPicturePrize(*mIconImg, "TITLE_ROAD_AVATAR", true);
}

void LeagueAvatarItemController::Unlock() const {
    AvatarsRefrence::Instance()->UnlockAvatar(item.title);
}

void LeagueEmojiItemController::ShowPrize() {
    const auto emoji = EmojiesRefrence::Instance()->GetEmojiItemByName(item.title);
    mIconImg->SetSprite(emoji ? emoji->spr : QString());
}

void LeagueEmojiItemController::ShowReward() const {
    ShowPicturePrize(*mIconImg, "TITLE_ROAD_EMOJI", false);
}

void LeagueEmojiItemController::Unlock() const {
    EmojiesRefrence::Instance()->UnlockEmojiItem(item.title);
}

void LeagueChatItemController::ShowPrize() {
    chatTxt->SetText(EmojiesRefrence::Instance()->GetChatByName(item.title));
}

LeagueItem::Faces LeagueChatItemController::FacesIn(const UISettings& theme) const {
    return {theme.leagueBtnChatUnreach, theme.leagueBtnChatUseable, theme.leagueBtnChatUsed};
}

void LeagueChatItemController::ShowReward() const {
    UIManager::Instance()->AchievmentRecievedAnimate->ShowLeaguePrize(chatTxt->GetText(), Localize("TITLE_ROAD_CHAT"));
}

void LeagueChatItemController::Unlock() const {
    EmojiesRefrence::Instance()->UnlockChatItem(item.title);
}

} // namespace Tessaron::UI
