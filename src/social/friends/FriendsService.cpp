/*
 * Fetches friends and requests from the server and keeps them in memory for the lookups and
 * counts. Replies to friend operations pass through Check, which turns a positive error code into
 * a typed exception, so callers learn of a refusal by catching. After each friend load the best
 * friend per league prize is worked out from the new list.
 */
#include "social/friends/FriendsService.h"

#include "foundation/analytics/Analytics.h"
#include "platform/core/Checked.h"
#include "social/friends/FriendsErrors.h"
#include "social/road/LeagueRefrences.h"

namespace Tessaron::Server {

// A code of zero or below counts as success.
Task<> FriendsService::Check(FriendsClient::Reply request) {
    if (const int errorCode = (co_await request).errorCode; errorCode > 0)
        CheckException(errorCode);
}

// Never returns: each case throws, and some related codes share one exception. A code without a
// case becomes a general Error that carries its number.
void FriendsService::CheckException(int errorCode) {
    using enum FriendsError;
    switch (static_cast<FriendsError>(errorCode)) {
    case TooManyRequest:
    case TooManyInvitations:
        throw TooManyRequestException();
    case YouAreBanned:
        throw UserBanException();
    case RequestBeforeYou:
    case InvitedBeforeYou:
        throw RequestAlreadyInitiatedException();
    case ExistsInList:
        throw AlreadyFriendException();
    case RequestExpired:
        throw RequestExpirationException();
    case ListIsFull:
        throw FriendListFullException();
    case MultiplePendingRequests:
        throw UnansweredRequestsLimitExceededException();
    case RequestRejected:
        throw FriendRequestCanceledException();
    default:
        throw Error("Friend error " + TextOf(errorCode));
    }
}

Task<> FriendsService::GetFriendsRequests() {
    const auto reply = co_await _friendsClient.GetFriendsRequests();
    // Checked before the lists are cleared, so a reply without results leaves the old requests in
    // place.
    const auto& requests = Required(reply.results, "list of requests");
    recievedRequestList.clear();
    sentRequestList.clear();
    for (const FriendDataModel& request : requests)
        (request.incoming ? recievedRequestList : sentRequestList).push_back(request);
}

Task<> FriendsService::GetMyFriends() {
    const auto reply = co_await _friendsClient.GetMyFriends();
    if (reply.errorCode > 0)
        CheckException(reply.errorCode);
    MyFriends = Required(reply.results, "list of friends");
    UpdateFriendsInLeague();
}

void FriendsService::UpdateFriendsInLeague() {
    for (const FriendDataModel& each : MyFriends) {
        const int prize = LeagueRefrences::Instance()->GetFriendCurrentLeague(each.totalCups);
        // The first friend at a prize is inserted and later ones are compared with it. With 300,
        // 450 and 450 cups at one prize, the first 450 replaces the 300 and the second changes
        // nothing, since a tie keeps the earlier friend.
        FriendDataModel& best = friendsInLeaguePage.try_emplace(prize, each).first->second;
        if (best.totalCups < each.totalCups)
            best = each;
    }
}

// Searches the loaded list without asking the server, so it is false for everyone until friends
// have been loaded.
bool FriendsService::IsMyFriend(int id) const {
    return std::any_of(MyFriends.begin(), MyFriends.end(), [id](const auto& each) { return each.id == id; });
}

int FriendsService::OnlineFriends() const {
    const auto isOnline = [](const FriendDataModel& each) { return each.status == FriendDataModel::Online; };
    return static_cast<int>(std::count_if(MyFriends.begin(), MyFriends.end(), isOnline));
}

TextMap FriendsService::CountsForAnalytics() const {
    return {{Analytics::FriendsCount, TextOf(MyFriends.size())},
            {Analytics::OnlineFriendsCount, TextOf(OnlineFriends())},
            {Analytics::RequestCount, TextOf(recievedRequestList.size())}};
}

} // namespace Tessaron::Server
