/*
 * Shows a friend's invitation and, when it is accepted, takes the guest to the waiting page. The
 * accept button runs a coroutine that confirms with the server, looks up the host and reads the
 * run out of the reply. StartGame then closes this page and hands over to
 * FriendlyMatchMakingPopUp, which fetches the board.
 */
#include "social/friendly/FriendlyMatchRequestPopUp.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/ui/BackManager.h"
#include "foundation/ui/UIManager.h"
#include "home/news/NewsController.h"
#include "match/GameManager.h"
#include "platform/core/Checked.h"
#include "server/legacy/ReplyTo.h"
#include "social/friendly/FriendlyMatchMakingPopUp.h"
#include "social/friends/FriendsErrors.h"

namespace Tessaron::UI {

void FriendlyMatchRequestPopUp::ReceivedMatchRequest(const QString& message, const QString& friendId, int size) {
    FinishHiding();
    Show();
    mMsgTxt->SetText(message);
    mMsgTxt->SetFontSize(size);
    // The handlers are set anew for each invitation, since the accept handler carries that
    // invitation's friend id.
    mBtn->onClick.Set(this, [this, friendId] { Run(AcceptFriendlyMatchRequest(friendId)); });
    mCancellBtn->onClick.Set(this, [this] { Hide(); });
}

void FriendlyMatchRequestPopUp::Hide() {
    PageManager::Hide();
    Controller::NewsController::Instance()->FinishShowing();
    BackManager::Instance()->RemoveAllBacks();
}

// The id is taken by value: the coroutine keeps its own copy across the waits, whatever happens to
// the caller's string.
Task<> FriendlyMatchRequestPopUp::AcceptFriendlyMatchRequest(QString friendId) {
    UIManager* hub = UIManager::Instance();
    const auto busy = hub->mLoadingPopUp->ShowWhileInScope();
    const auto reply = co_await Server::ReplyTo(&Server::ServerManager::CommandConfirmFriendlyMatch, friendId);
    if (!reply)
        co_return;
    // Any code but 0 is a refusal. Code 115, RequestExpired, gets its own message and the rest
    // share the common one.
    if (const int errorCode = Server::ErrorCodeOf(*reply); errorCode != 0) {
        const bool expired = errorCode == static_cast<int>(Server::FriendsError::RequestExpired);
        expired ? hub->GameCancelled() : hub->NotApplicable();
        Hide();
        co_return;
    }

    try {
        const auto record = co_await Service::Profile::ProfileService::Instance()->GetUserInfo(friendId);
        const auto& host = Required(record, "rival");
        const auto run = FromJson<GameCore::GameRunDto>(reply->At(Server::DefaultKeys::results).Unwrapped());
        GameManager::Instance()->SetGameData(run, GameType::Friendly);
        const TextMap parameters = FriendlyMatchMakingPopUp::IntroduceRival(run.id, friendId.toInt(), host);
        StartGame(host, friendId, run.id);
        AnalyticsManager::Instance()->SendEvent(Server::Analytics::FriendlyGameStartReceive, parameters);
    } catch (const Error& error) {
        Log::Warning("The friendly match could not be started: {Reason}", error);
        hub->NotApplicable();
        Hide();
    }
}

void FriendlyMatchRequestPopUp::StartGame(const Server::UserInfoDataModel& host, const QString& friendId, int gameId) {
    UIManager* hub = UIManager::Instance();
    hub->HideBusyOverlay();
    // Closing comes first: Hide removes all back actions, and SetFriend adds the one that cancels
    // the wait. The other way round, that action would be lost.
    Hide();
    hub->FriendlyMatchMakingPopUp->SetFriend(host.display_name, host.xp, host.cups, host.avatarName, friendId);
    hub->FriendlyMatchMakingPopUp->FetchBoard(gameId);
}

} // namespace Tessaron::UI
