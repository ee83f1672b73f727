/*
 * Handles the friend buttons of the player card and what they do. Their visibility is worked out
 * from the friends list when the card opens, and set directly after a removal.
 */
#include "foundation/analytics/AnalyticsManager.h"
#include "home/card/AchievementsPopUp.h"
#include "social/friends/FriendActions.h"
#include "social/friends/FriendsService.h"

namespace Tessaron::UI {

using Server::Analytics;
using Server::FriendsService;

void AchievementsPopUp::UpdateButtons() const {
    ShowFriendButtons(FriendsService::Instance()->IsMyFriend(PlayerData.id));
}

// The player's own card shows neither button; another player's card shows exactly one.
void AchievementsPopUp::ShowFriendButtons(bool isFriend) const {
    addFriendBtn->SetActive(!IsMe() && !isFriend);
    removeFriendBtn->SetActive(!IsMe() && isFriend);
}

Task<> AchievementsPopUp::AddToFriend() {
    co_await FriendActions::SendRequest(TextOf(PlayerData.id));
    // The event is sent after the request's task has ended, and the card closes last.
    AnalyticsManager::Instance()->SendEvent(
        Analytics::SearchPlayer, {{Analytics::FriendsCount, TextOf(FriendsService::Instance()->MyFriends.size())},
                                  {Analytics::FriendCommonParameter, ToJson(PlayerData).Dump()}});
    Hide();
}

void AchievementsPopUp::RemoveFriend() {
    FriendActions::Remove(TextOf(PlayerData.id), PlayerData.display_name, [this] { ShowFriendButtons(false); });
}

} // namespace Tessaron::UI
