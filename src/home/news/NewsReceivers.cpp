/*
 * Hands each kind of event to the part of the game that reacts to it. OnReply calls Dispatch with
 * an event that is already acknowledged, so a false result loses the event rather than delaying
 * it, and also keeps the poll's `done` from running. Some kinds act on their page at once, while
 * medals, level-ups and the end of the season queue a pop-up. EndSeason first has to ask the
 * server for more, and runs on after Dispatch has returned.
 */
#include "home/news/News.h"

#include "accounts/profile/Profile.h"
#include "challenges/ChallengeManager.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/log/Log.h"
#include "foundation/text/Localize.h"
#include "foundation/ui/UIManager.h"
#include "home/medals/AchievmentRecievedAnimate.h"
#include "home/menu/MainMenuPage.h"
#include "home/news/NewsController.h"
#include "home/news/NewsKeys.h"
#include "home/tab/HomePage.h"
#include "server/legacy/ReplyTo.h"
#include "shop/rewards/LevelUpPopUp.h"
#include "social/friendly/FriendlyMatchMakingPopUp.h"
#include "social/friendly/FriendlyMatchRequestPopUp.h"
#include "social/friendly/FriendlyRequestPopUp.h"
#include "social/friends/FriendActions.h"
#include "social/friends/FriendsService.h"
#include "social/rankings/EndSeasonPopUp.h"

using namespace Tessaron::Server;
using namespace Tessaron::UI;
using Tessaron::Controller::NewsController;

namespace {

constexpr int NoticeTextSize = 35;

void ReportAnswerToRequest(const QString& event) {
    const QString friends = TextOf(FriendsService::Instance()->MyFriends.size());
    AnalyticsManager::Instance()->SendEvent(event, {{Analytics::FriendsCount, friends}});
}

void QueueMedal(UIManager* hub, const Json& data) {
    // Both numbers are read before anything is queued. If one is missing, the error reaches
    // OnReply and no half-filled medal pop-up is left behind.
    const int kind = data.At(NewsKeys::medalType).ToInt();
    const int tier = data.At(NewsKeys::newLevel).ToInt();
    hub->AddPupUp(PopUpType::Medals, [hub, kind, tier] {
        hub->AchievmentRecievedAnimate->ShowMedal(kind, tier, Localize("TITLE_UI_CLAIM_MEDAL"));
    });
    hub->mainMenuPage->AchievmentNotif(true);
}

/// The "results" of a command that succeeded.
std::optional<Json> ResultsOf(const std::optional<Json>& reply) {
    // No reply and a reply with an error code other than 0 count alike as failure.
    if (!reply || ErrorCodeOf(*reply) != 0)
        return std::nullopt;
    return reply->At(DefaultKeys::results).Unwrapped();
}

} // namespace

bool News::Dispatch(const NewsItem& item) {
    UIManager* hub = UIManager::Instance();
    const QString message = item.data[NewsKeys::message].ToText();
    // The number, not the text it came as. Only the friend events name a player.
    const auto friendNumber = [&item] { return FriendActions::PlayerIdOf(item.data[DefaultKeys::friendId]); };

    switch (item.type) {
    case NewsEventType::FriendsRequest:
        hub->FriendlyRequestPopUp->RecievedFriendlyRequest(Localize("MESSAGE_FRIENDS_NEW_REQUEST"), NoticeTextSize);
        hub->mainMenuPage->UpdateFriendPage(true);
        break;
    case NewsEventType::FriendsRequestConfirmation: {
        ReportAnswerToRequest(Analytics::FriendRequestAccepted);
        const std::optional<int> friendId = friendNumber();
        // A confirmation that names no player is still shown, with an empty id, unlike a match
        // request, which is dropped in that case.
        hub->FriendlyRequestPopUp->FriendlyRequestConfirmation(message, friendId ? TextOf(*friendId) : QString(),
                                                               NoticeTextSize);
        break;
    }
    case NewsEventType::FriendsRequestRejection:
        ReportAnswerToRequest(Analytics::FriendRequestRejected);
        break;
    case NewsEventType::FriendlyMatchRequest:
        // An invitation that arrives during matchmaking or over the result page is not kept for
        // later.
        if (hub->matchMakingPopUp.IsShowing() || hub->FriendlyMatchMakingPopUp.IsShowing() ||
            hub->ResultPopUp.IsShowing())
            return false;
        // Accepting one that names no player would send the server an id that is none.
        if (const std::optional<int> friendId = friendNumber()) {
            hub->FriendlyMatchRequestPopUp->ReceivedMatchRequest(message, TextOf(*friendId), NoticeTextSize);
            break;
        }
        Log::Warning("Event {Id} invites to a match without naming a player", item.id);
        return false;
    case NewsEventType::FriendlyMatchConfirmation:
        // IfBuilt avoids building the page just to learn that nobody is waiting. The game id is
        // read only if the page exists, and OnInvitationAccepted has the last word on whether the
        // event counts.
        if (auto* waiting = hub->FriendlyMatchMakingPopUp.IfBuilt();
            !waiting || !waiting->OnInvitationAccepted(item.data.At(DefaultKeys::gameId).ToInt()))
            return false;
        break;
    case NewsEventType::LevelUp:
        // The id is turned into text now and captured by value, because the item belongs to
        // OnReply and is gone when the queued pop-up opens.
        hub->AddPupUp(PopUpType::LevelUp, [hub, id = TextOf(item.id)] { hub->LevelUpPopUp->Show(id); });
        break;
    case NewsEventType::Medals:
        QueueMedal(hub, item.data);
        break;
    case NewsEventType::EndSeason:
        // Dispatch cannot wait for the server's answers, so it reports success here whatever
        // becomes of the season page.
        Run(EndSeason());
        break;
    case NewsEventType::ChallengeSubscription:
        Tessaron::Challenge::ChallengeManager::Instance()->OnUpdateSubscription(FromJson<SubscriptionData>(item.data));
        break;
    // Nothing to do for a rejection beyond the acknowledgement. OnReply filters announcements out
    // before it dispatches.
    case NewsEventType::FriendlyMatchRejection:
    case NewsEventType::Announcement:
        break;
    }
    return true;
}

Task<> News::EndSeason() {
    // It captures nothing and looks the controller up when called, so the queued pop-up can keep a
    // copy after this coroutine has ended.
    const auto finishShowing = [] { NewsController::Instance()->FinishShowing(); };
    try {
        const auto stats = ResultsOf(co_await ReplyTo(&ServerManager::CommandGetLastSeasonStats));
        if (!stats)
            co_return;
        // With rank 0 no page opens that could report its closing, so the controller is told
        // directly.
        if (stats->At("rank").ToInt() == 0) {
            finishShowing();
            co_return;
        }

        // Awaited before UpdateData, so that the home page refreshes after the profile request has
        // finished.
        co_await Profile::Instance()->GetUserData();
        HomePage::Instance()->UpdateData();
        const auto winners = ResultsOf(co_await ReplyTo(&ServerManager::CommandGetLastSeasonWinners));
        if (!winners)
            co_return;

        UIManager* hub = UIManager::Instance();
        // The page is filled first and queued last, when both answers are in. A failure on the way
        // therefore queues nothing.
        hub->EndSeasonPopUp->SetMe(*stats);
        hub->EndSeasonPopUp->SetWinners(ListIn((*winners)["rankings"]));
        hub->AddPupUp(PopUpType::EndSeason, [hub, finishShowing] { hub->EndSeasonPopUp->Show(finishShowing); });
    } catch (const Error& error) {
        // Errors have to be caught here, as OnReply's handler is no longer around once the
        // coroutine has been suspended. The event is not tried again, since it is already
        // acknowledged.
        Log::Warning("Cannot show the end of the season: {Error}", error);
    }
}
