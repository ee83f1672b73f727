#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/text/Localize.h"
#include "foundation/ui/UIManager.h"
#include "home/card/AchievementsPopUp.h"
#include "home/menu/MainMenuPage.h"
#include "social/friends/FriendsPage.h"
#include "social/friends/FriendsService.h"

namespace Tessaron::UI {

using Server::Analytics;
using Server::FriendsService;

namespace {
constexpr int QuestionSize = 50;
}

void AchievementsPopUp::UpdateButtons() const {
    ShowFriendButtons(FriendsService::Instance()->IsMyFriend(PlayerData.id));
}

void AchievementsPopUp::ShowFriendButtons(bool isFriend) const {
    addFriendBtn->SetActive(!IsMe() && !isFriend);
    removeFriendBtn->SetActive(!IsMe() && isFriend);
}

Task<> AchievementsPopUp::AddToFriend() {
    const auto busy = UIManager::Instance()->mLoadingPopUp->ShowWhileInScope();
    try {
        co_await FriendsService::Instance()->AddFriend(TextOf(PlayerData.id));
    } catch (...) {
        FriendsPage::HandleErrors(std::current_exception());
    }
    AnalyticsManager::Instance()->SendEvent(
        Analytics::SearchPlayer, {{Analytics::FriendsCount, TextOf(FriendsService::Instance()->MyFriends.size())},
                                  {Analytics::FriendCommonParameter, ToJson(PlayerData).Dump()}});
    Hide();
}

void AchievementsPopUp::RemoveFriend() {
    PopUpController* dialog = UIManager::Instance()->popUp;
    dialog->Show(
        Localize("MESSAGE_FRIENDS_REMOVE_FRIEND_CONFIRMATION", {{"Name", PlayerData.display_name}}),
        [this] { Run(YesAction()); }, [dialog] { dialog->Hide(); }, Localize("TITLE_COMMON_YES"),
        Localize("TITLE_COMMON_NO"), QuestionSize);
}

Task<> AchievementsPopUp::YesAction() {
    const auto* hub = UIManager::Instance();
    auto* friends = FriendsService::Instance();
    // The dialog lies above the overlay, where it could be answered twice.
    hub->popUp->Hide();
    const auto busy = hub->mLoadingPopUp->ShowWhileInScope();
    AnalyticsManager::Instance()->SendEvent(Analytics::RemoveFriend,
                                            {{Analytics::FriendsCount, TextOf(friends->MyFriends.size())},
                                             {Analytics::OnlineFriendsCount, TextOf(friends->OnlineFriends())},
                                             {Analytics::RequestCount, TextOf(friends->recievedRequestList.size())}});
    try {
        co_await friends->RemoveFriend(TextOf(PlayerData.id));
        hub->mainMenuPage->RefreshFriendPage();
        ShowFriendButtons(false);
    } catch (const std::exception& error) {
        Log::Error("cant Remove friend  " + MessageOf(error));
    }
}

} // namespace Tessaron::UI
