/*
 * Collects the products of all claimed rewards and brings the local state in line with them.
 * Claims are read from the subscription, while the reward lists stand in the challenge, so the two
 * are matched by checkpoint and mission id. The resulting product ids are resolved through the
 * store, and each product's asset type decides what is refreshed: cosmetics are flagged as bought
 * in place, coins and energy are loaded again.
 */
#include "challenges/ChallengeManager.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/log/LogFailure.h"
#include "home/cosmetics/AvatarsRefrence.h"
#include "home/cosmetics/EmojiesRefrence.h"
#include "server/assets/AssetService.h"
#include "shop/store/StoreManager.h"

namespace Tessaron::Challenge {

namespace {

using Service::Profile::ProfileService;
using Status = Server::ChallengeSubscriptionStatus;

struct Claims {
    QSet<int> checkpoints;
    QSet<int> missions;
};

// A mission counts by its own status, so a claimed mission is found even inside a checkpoint that
// is not claimed yet.
Claims ClaimsOf(const Server::SubscriptionData& subscription) {
    Claims claims;
    for (const auto& checkpoint : subscription.checkpoints) {
        if (checkpoint.status == Status::CLAIMED)
            claims.checkpoints << checkpoint.checkpointId;
        for (const auto& mission : checkpoint.userMissionData) {
            if (mission.status == Status::CLAIMED)
                claims.missions << mission.missionId;
        }
    }
    return claims;
}

void MarkOwned(const CosmeticRef& item) {
    if (item)
        item->bought = true;
}

} // namespace

// Lists each product once, in the order challenge, checkpoints, missions. If a claimed checkpoint
// gives products 5 and 7 and a claimed mission gives 7 and 9, the result is 5, 7, 9. It is empty
// while either record is absent.
std::vector<int> ChallengeManager::FillRewardIds() const {
    if (!_challengeData || !_subscriptionData)
        return {};
    std::vector<int> ids;
    const auto addIf = [&](bool claimed, const std::vector<Server::ChallengeRewardModel>& rewards) {
        for (const auto& reward : rewards) {
            // The linear search keeps the order of first appearance, which a set would lose.
            if (claimed && std::find(ids.begin(), ids.end(), reward.productId) == ids.end())
                ids.push_back(reward.productId);
        }
    };

    const Claims claims = ClaimsOf(*_subscriptionData);
    addIf(_subscriptionData->status == Status::CLAIMED, _challengeData->rewards);
    for (const auto& checkpoint : _challengeData->checkpoints)
        addIf(claims.checkpoints.contains(checkpoint.id), checkpoint.rewards);
    for (const auto& checkpoint : _challengeData->checkpoints) {
        for (const auto& mission : checkpoint.missions)
            addIf(claims.missions.contains(mission.id), mission.rewards);
    }
    return ids;
}

// Returns before the work is done: the grant runs on as a task, and its failures go to LogFailure
// because no caller awaits it.
void ChallengeManager::HandleChallengeReward(std::vector<int> productIds) {
    if (!productIds.empty())
        Run(LogFailure(GrantRewards(std::move(productIds))));
}

// Takes the ids by value, so they live in the coroutine's own frame while the store is being
// asked.
Task<> ChallengeManager::GrantRewards(std::vector<int> productIds) {
    using enum Server::Model::AssetType;
    const auto products = co_await Server::StoreManager::Instance()->GetProductsById(productIds);
    for (const auto& product : products) {
        switch (product.assetType) {
        case EMOJI:
            MarkOwned(EmojiesRefrence::Instance()->GetEmojiItemByName(product.code));
            break;
        case AVATAR:
            MarkOwned(AvatarsRefrence::Instance()->GetAvatarItem(product.code));
            break;
        case CHAT:
            MarkOwned(EmojiesRefrence::Instance()->GetChatItemByName(product.code));
            break;
        case COIN:
            // Coins are not added up here; the balance comes with the reloaded user data.
            ReloadProfile();
            break;
        case ENERGY:
            Run(Service::Asset::AssetService::Instance()->GetUserEnergy(ProfileService::Instance()->UserId()));
            break;
        // Needs no local change, but has to be listed so that it does not fall into the default
        // case.
        case AWARD:
            break;
        default:
            // Ends the loop, so products after an unknown one are not handled. A new asset type
            // needs its own case here.
            throw ArgumentError("Unknown asset type " + NameOf(product.assetType));
        }
    }
}

void ChallengeManager::ReloadProfile() {
    Run(LogFailure(ProfileService::Instance()->ReloadCurrentUserData()));
}

} // namespace Tessaron::Challenge
