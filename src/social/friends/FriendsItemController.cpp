#include "social/friends/FriendsItemController.h"

#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/log/Log.h"
#include "foundation/text/StringHelper.h"
#include "foundation/ui/UIManager.h"
#include "home/cosmetics/AvatarsRefrence.h"
#include "server/legacy/ReplyTo.h"
#include "social/friendly/FriendlyMatchMakingPopUp.h"
#include "social/friends/FriendActions.h"
#include "social/friends/FriendsErrors.h"

namespace Tessaron::UI {

using Helpers::StringHelper::MoneyFormat;
using Server::Analytics;

namespace {

void ShowRefusal(int errorCode) {
    using enum Server::FriendsError;
    UIManager* hub = UIManager::Instance();
    switch (static_cast<Server::FriendsError>(errorCode)) {
    case YouAreBanned:
        return hub->YouAreBan();
    case InvitedBeforeYou:
        return hub->RequestBeforeYou();
    case GameLocked:
        return hub->GameLocked();
    case PlayerIsBusy:
        return hub->PlayerIsBusy();
    default:
        return hub->NotApplicable();
    }
}

} // namespace

void FriendsItemController::OnCreated() {
    mPlayerInfoBtn->onClick.Add(this, [this] { FriendActions::ShowCard(friendData.id, Analytics::FriendsList); });
    mPlayBtn->onClick.Add(this, [this] { Run(Invite(friendData)); });
    mDelletBtn->onClick.Add(this, [this] { FriendActions::Remove(TextOf(friendData.id), friendData.display_name); });
}

void FriendsItemController::Set(const Server::FriendDataModel& record) {
    friendData = record;
    mAvatarImg->SetSprite(AvatarsRefrence::Instance()->GetAvatars(record.avatarName));
    mPlayerState->SetSprite(stateSpr.value(record.status, stateSpr.value(0)));
    mNameTxt->SetText(record.display_name);
    mWinCount->SetText(MoneyFormat(record.callerWinCount));
    mLoseTxt->SetText(MoneyFormat(record.callerLoseCount));
    mCupCountTxt->SetText(MoneyFormat(record.totalCups));
}

Task<> FriendsItemController::Invite(Server::FriendDataModel guest) {
    UIManager* hub = UIManager::Instance();
    FriendlyMatchMakingPopUp* waiting = hub->FriendlyMatchMakingPopUp.get();
    std::optional<Json> reply;
    bool acceptedFirst = false;
    {
        const auto busy = hub->mLoadingPopUp->ShowWhileInScope();
        waiting->ExpectAnswerFrom(guest);
        const auto answered = qScopeGuard([waiting, &acceptedFirst] { acceptedFirst = waiting->EndExpecting(); });
        reply = co_await Server::ReplyTo(&Server::ServerManager::CommandRequestFriendlyMatch, TextOf(guest.id));
    }
    // The friend accepted while the answer was awaited, and the match is under way: no answer changes that, not
    // even a refusal of the request sent again.
    if (acceptedFirst)
        co_return;
    if (const int errorCode = reply ? Server::ErrorCodeOf(*reply) : 0; errorCode != 0) {
        ShowRefusal(errorCode);
        co_return;
    }
    // A lost answer may hide an invitation that went out: wait for the friend all the same, until the timer or a
    // cancel, which tells the server in case it holds one.
    if (!reply)
        Log::Warning("The invitation to {Id} had no answer: waiting for the friend all the same", guest.id);
    waiting->SetFriend(guest.display_name, guest.xp, guest.cups, guest.avatarName, TextOf(guest.id));
    if (reply)
        AnalyticsManager::Instance()->SendEvent(Analytics::FriendlyGameRequest);
}

} // namespace Tessaron::UI
