/*
 * Fills one inbox row from a friend request and answers it. Set keeps the sender's id, and the
 * accept, reject and info buttons work with that id. Answer covers its request with the busy
 * overlay and passes failures to FriendsPage.
 */
#include "social/friends/FriendRequestItemController.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/text/Localize.h"
#include "foundation/ui/UIManager.h"
#include "home/cosmetics/AvatarsRefrence.h"
#include "home/menu/MainMenuPage.h"
#include "social/friends/FriendActions.h"
#include "social/friends/FriendsPage.h"
#include "social/friends/FriendsService.h"

namespace Tessaron::UI {

// The handlers are added once and read `mPlayerId` when tapped, so a later Set needs no new ones.
void FriendRequestItemController::OnCreated() {
    mAcceptBtn->onClick.Add(this, [this] { Run(Answer(true)); });
    mRejectBtn->onClick.Add(this, [this] { Run(Answer(false)); });
    mPlayerInfoBtn->onClick.Add(this, [this] { FriendActions::ShowCard(mPlayerId, Server::Analytics::FriendsInbox); });
}

void FriendRequestItemController::Set(const Server::FriendDataModel& request) {
    mPlayerId = TextOf(request.id);
    mNameTxt->SetText(request.display_name);
    mAvatarImg->SetSprite(AvatarsRefrence::Instance()->GetAvatars(request.avatarName));
    mDescriptionTxt->SetText(Localize("MESSAGE_FRIENDS_RECEIVED_REQUEST"));
    mDescriptionTxt->SetColor(UIManager::Instance()->UiSetting->mWhiteColor);
}

Task<> FriendRequestItemController::Answer(bool accept) {
    UIManager* hub = UIManager::Instance();
    const auto busy = hub->mLoadingPopUp->ShowWhileInScope();
    try {
        if (accept) {
            co_await Server::FriendsService::Instance()->ConfirmFriendRequest(mPlayerId);
            // A failed confirmation throws past these two lines, so the success message appears
            // only after the server agreed.
            hub->mainMenuPage->RefreshFriendPage();
            hub->AcceptFriendRequest();
        } else {
            co_await Server::FriendsService::Instance()->RejectFriendRequest(mPlayerId);
            hub->RejectFriendRequest();
        }
    } catch (const Error&) {
        // Taken inside the catch, the current exception keeps its full type, though it is caught
        // as a plain Error.
        FriendsPage::HandleErrors(std::current_exception());
    }
}

} // namespace Tessaron::UI
