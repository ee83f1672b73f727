/*
 * Fills the reward panel from the active challenge. Setup clears the panel and starts Fill, which
 * waits for the challenge, looks up its products by id and handles them in turn: an award becomes
 * the cup picture, and anything else goes through the two Add overloads into a row. _usedSlots,
 * shared by Setup and Add, decides which row comes next.
 */
#include "challenges/views/ChallengeReward.h"

#include "challenges/ChallengeManager.h"
#include "foundation/log/LogFailure.h"
#include "foundation/text/Localize.h"
#include "foundation/text/StringHelper.h"
#include "foundation/util/TextureDownloader.h"
#include "home/cosmetics/AvatarsRefrence.h"
#include "home/cosmetics/EmojiesRefrence.h"
#include "platform/animation/Animate.h"
#include "shop/store/StoreManager.h"

namespace Items::Challenge {

using Tessaron::Server::Model::AssetType;
using Tessaron::Server::Model::ProductData;
using Tessaron::Server::Model::PurchaseAction;

Node* ChallengeRewardItem::Setup(const QString& caption, const QString& picture) {
    text->SetText(caption);
    img->SetSprite(picture);
    // Starts from nothing each time, since a pooled item still has the scale of its last use.
    SetLocalScale(0);
    Animate::Scale(this, 1.0, duration).SetEase(ease);
    return this;
}

void ChallengeReward::OnCreated() {
    _firstRow = {itemTemplate, firstParent};
    _secondRow = {itemTemplate, secondParent};
}

void ChallengeReward::Setup() {
    // Must come before the clearing: a Fill still waiting from an earlier Setup could otherwise
    // add its items to the new ones.
    StopRoutines();
    _firstRow.DeactivateItems();
    _secondRow.DeactivateItems();
    cupImg->SetActive(false);
    _usedSlots = 0;
    Run(LogFailure(Fill()));
}

Task<> ChallengeReward::Fill() {
    const auto challenge = co_await Tessaron::Challenge::ChallengeManager::Instance()->RequireActiveChallenge();
    std::vector<int> ids;
    for (const auto& reward : challenge.rewards)
        ids.push_back(reward.productId);

    const auto products = co_await Tessaron::Server::StoreManager::Instance()->GetProductsById(ids);
    for (const ProductData& product : products) {
        // The download is awaited, so products after the cup appear only when it has finished.
        if (product.assetType == AssetType::AWARD)
            co_await Utilities::TextureDownloaderExtensions::DownloadTextureAsync(cupImg, product.image);
        else
            Add(product);
    }
}

void ChallengeReward::Add(const ProductData& product) {
    const QString amount = Helpers::StringHelper::MoneyFormat(product.actionValue);
    switch (product.assetType) {
    case AssetType::EMOJI: {
        const CosmeticRef emoji = EmojiesRefrence::Instance()->GetEmojiItemByName(product.code);
        // An unknown emoji still takes a place, with an empty picture.
        return Add({}, emoji ? emoji->spr : QString());
    }
    case AssetType::AVATAR:
        return Add({}, AvatarsRefrence::Instance()->GetAvatars(product.code));
    case AssetType::COIN:
        return Add(amount, coinSprite);
    case AssetType::CHAT:
        return Add(EmojiesRefrence::Instance()->GetChatByName(product.code), chatSprite, 2);
    case AssetType::ENERGY:
        if (product.action == PurchaseAction::ACTIVATE_UNLIMITED_MODE)
            return Add(amount + ' ' + Localize("TITLE_COMMON_MINUTE"), unlimitedEnergySprite);
        return Add(amount, energySprite);
    default:
        // Other types add no item and use no place.
        return;
    }
}

void ChallengeReward::Add(const QString& caption, const QString& picture, int slotCount) {
    // The row depends on the places used before this item. With two used, a chat reward of two
    // places still goes to the first row; the count is then four, and the next item goes to the
    // second.
    ChallengeRewardItem* item = (_usedSlots < MaxItemPerParent ? _firstRow : _secondRow).GetActive();
    // Set every time, because a pooled item may still have the count of its last use.
    item->SetSlotCount(slotCount);
    item->Setup(caption, picture);
    _usedSlots += slotCount;
}

} // namespace Items::Challenge
