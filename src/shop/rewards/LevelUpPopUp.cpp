/*
 * Celebrates a new level, lays out what it unlocked and claims its coins. Show resets the page and
 * schedules CheckForRewards, which marks the new items as bought, gives them tiles through Place
 * and chooses the profile's next tab. Claim sends the event id that Show stored, and Hide passes
 * the tab on and may start the tutorial. The steps share itemName, counter, currentTab and
 * canShowTutorial, so Hide relies on what the last CheckForRewards left there.
 */
#include "shop/rewards/LevelUpPopUp.h"

#include "accounts/profile/Profile.h"
#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/ActionScheduler.h"
#include "foundation/effects/ParticleManager.h"
#include "foundation/log/Log.h"
#include "foundation/text/StringHelper.h"
#include "foundation/ui/UIManager.h"
#include "home/cosmetics/AvatarsRefrence.h"
#include "home/cosmetics/EmojiesRefrence.h"
#include "platform/scene/Input.h"
#include "server/config/GameConfigs.h"
#include "server/legacy/ReplyTo.h"

namespace Tessaron::UI {

using Helpers::StringHelper::MoneyFormat;
using Server::Analytics;
using Service::Profile::ProfileService;

namespace {

constexpr double ClaimDelay = 1.5;
constexpr double CoinGrowSeconds = 1;
// The coin tile takes one of the five slots, which leaves room for four pictures or two phrases in
// the first row.
constexpr int SlotsInFirstRow = 5;
constexpr int PictureSlots = 1;
constexpr int PhraseSlots = 2;

QString CoinPrize() {
    return GameConfigs::Instance()->GetShownAmount(Server::SplashKeys::Configs::PROPERTY_LEVEL_UP_COIN_PRIZE);
}

} // namespace

void LevelUpPopUp::OnCreated() {
    PageManager::OnCreated();
    // Both pools create their tiles beside the coin, in the first row; Place moves a tile to the
    // second row when needed.
    pictureItem = {pictureTemplate, coinItem->parentItem()};
    chatItem = {chatTemplate, coinItem->parentItem()};
    Bind(mClaimBtn, [this] { Run(Claim()); });
}

void LevelUpPopUp::Show(const QString& eventId) {
    FinishHiding();
    PageManager::Show();
    mGameId = eventId;
    PlaySFX(SFX::LevelUp);
    counter = 0;
    ParticleManager::Instance()->LevelUpStar(true);

    // A claim ends in Hide, which reads the tab and the tutorial flag that CheckForRewards sets
    // after animationTime. The button therefore stays off for the first 1.5 seconds.
    mClaimBtn->SetInteractable(false);
    ActionScheduler::Instance()->CallAction([this] { mClaimBtn->SetInteractable(true); }, ClaimDelay, false);
    mLevelTxt->SetText(ProfileService::Instance()->GetUserLevel());

    coinItem->SetLocalScale(0);
    // The tiles and codes of the previous level are cleared before CheckForRewards adds new ones,
    // or the two levels would mix.
    pictureItem.DeactivateItems();
    chatItem.DeactivateItems();
    itemName.clear();
    ActionScheduler::Instance()->CallAction([this] { CheckForRewards(); }, animationTime, false);
    OnLevelUp.Raise();
}

void LevelUpPopUp::CheckForRewards() {
    mRewardTxt->SetText(MoneyFormat(CoinPrize()));
    Animate::Scale(coinItem, 1, CoinGrowSeconds).SetEase(Ease::InOutBack);
    counter += PictureSlots;

    AvatarsRefrence* avatars = AvatarsRefrence::Instance();
    EmojiesRefrence* emojies = EmojiesRefrence::Instance();
    // These refreshes come before the loops below, which set the bought flag of the new items
    // themselves.
    avatars->UpdateBoughtAvatars();
    emojies->UpdateBoughtEmojies();
    emojies->UpdateBoughtPremadeText();

    const int level = ProfileService::Instance()->GetUserLevel();
    const auto newEmojis = emojies->GetUnlockedEmojis(level);
    const auto newChats = emojies->GetUnlockedChats(level);
    for (const QString& code : avatars->GetUnlockedAvatars(level))
        AddAvatar(code);
    for (const QString& code : newEmojis)
        AddEmoji(code);
    for (const QString& code : newChats)
        AddChat(code);
    // Place brings each tile to the front, so the coin is raised after the last of them.
    coinItem->BringToFront();

    canShowTutorial = !itemName.isEmpty();
    // Emoji take precedence over phrases, and phrases over avatars. A level with an avatar and a
    // phrase selects PremadeText; one with nothing new selects Avatar.
    if (!newEmojis.empty())
        currentTab = ProfilePage::ProfileTabs::Emoji;
    else
        currentTab = newChats.empty() ? ProfilePage::ProfileTabs::Avatar : ProfilePage::ProfileTabs::PremadeText;
}

void LevelUpPopUp::AddAvatar(const QString& code) {
    itemName.append(code);
    // The code is listed even when no item is found for it, so itemName can hold more entries than
    // there are tiles.
    if (const auto avatar = AvatarsRefrence::Instance()->GetAvatarItem(code)) {
        avatar->bought = true;
        Node* tile = pictureItem.GetActive()->Set(avatar->spr);
        Place(tile, PictureSlots);
        tile->SendToBack();
    }
}

void LevelUpPopUp::AddEmoji(const QString& code) {
    itemName.append(code);
    if (const auto emoji = EmojiesRefrence::Instance()->GetEmojiItemByName(code)) {
        emoji->bought = true;
        Place(pictureItem.GetActive()->Set(emoji->spr), PictureSlots);
    }
}

void LevelUpPopUp::AddChat(const QString& code) {
    itemName.append(code);
    if (const auto phrase = EmojiesRefrence::Instance()->GetChatItemByName(code)) {
        phrase->bought = true;
        Place(chatItem.GetActive()->Set(phrase->message), PhraseSlots);
    }
}

void LevelUpPopUp::Place(Node* tile, int slotCount) {
    // The count includes the new tile. After the coin and three pictures it stands at 4; a phrase
    // makes it 6, which is over 5, and goes to the second row. The count does not step back, so
    // later tiles follow it there and keep their order.
    counter += slotCount;
    tile->setParentItem(counter <= SlotsInFirstRow ? coinItem->parentItem() : secondParent);
    tile->BringToFront();
}

Task<> LevelUpPopUp::Claim() {
    mClaimBtn->SetInteractable(false);
    // The position is read before the wait, because the pointer may have moved by the time the
    // reply arrives and the particles start.
    const QVector3D tapPosition = Input::Get().PointerPosition();
    const auto reply = co_await Server::ReplyTo(&Server::ServerManager::CommandGetLevelUpReward, mGameId);
    if (!reply) {
        // The button is the only way out of this pop-up.
        mClaimBtn->SetInteractable(true);
        co_return;
    }

    UIManager* hub = UIManager::Instance();
    if (reply->Has(Server::DefaultKeys::errorCode))
        hub->mLoadingPopUp->Hide();
    // Any reply closes the pop-up, a refusal included; only a missing one keeps it open for
    // another try.
    Hide();
    if (Server::ErrorCodeOf(*reply) != 0) {
        hub->NotApplicable();
        // It may be the answer to the resend of a claim whose first answer was lost, which the server has booked.
        co_await Profile::Instance()->ReloadUserDataQuietly();
        co_return;
    }
    ParticleManager::Instance()->ReceivedReward(tapPosition.toVector2D());
    AnalyticsManager::Instance()->SendEvent(Analytics::LevelUpClaim, {{Analytics::RewardedCoin, CoinPrize()}});
    co_await Profile::Instance()->TakeUserDataOrReload(*reply);
}

void LevelUpPopUp::Hide() {
    PageManager::Hide();
    UIManager* hub = UIManager::Instance();
    // The tab is handed over before EndShow and the tutorial, so it is already in place when they
    // run.
    hub->ProfilePage->currentTab = currentTab;
    hub->EndShow();
    ParticleManager::Instance()->LevelUpStar(false);
    if (canShowTutorial)
        hub->ShowLevelUpTutorial();
}

void LevelUpPopUp::RemoveCatalogue(const QString& codePart) {
    // The text may stand anywhere in a code: "em" removes "em1" and "gem2" alike.
    itemName.removeIf([&](const QString& code) { return code.contains(codePart); });
    // The const view lets the loop read the Qt list without detaching it, which could copy the
    // list.
    for (const QString& code : std::as_const(itemName))
        Log::Information("remain : " + code);
}

} // namespace Tessaron::UI
