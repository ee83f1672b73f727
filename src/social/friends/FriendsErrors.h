/*
 * Pairs the server's friend error codes with exceptions that carry the key of a message for the
 * player.
 */
#pragma once

#include "server/errors/BusinessException.h"

namespace Tessaron::Server {

// The numbers are compared with the code in a server reply, so they must not be renumbered; the
// sequence has gaps, such as 121.
enum class FriendsError {
    TooManyRequest = 111,
    YouAreBanned = 112,
    RequestBeforeYou = 113,
    ExistsInList = 114,
    RequestExpired = 115,
    InvitedBeforeYou = 116,
    ListIsFull = 117,
    TooManyInvitations = 118,
    MultiplePendingRequests = 119,
    RequestRejected = 120,
    GameLocked = 122,
    PlayerIsBusy = 125,
};

// Defines an exception type that needs no arguments, as its message key is fixed. Four codes,
// among them GameLocked and PlayerIsBusy, have no type of their own here.
#define FRIEND_ERROR(Name, key)                                                                                        \
    struct Name : Exceptions::BusinessException {                                                                      \
        Name() : BusinessException(key) {}                                                                             \
    }

FRIEND_ERROR(TooManyRequestException, "MESSAGE_FRIENDS_TOO_MANY_REQUEST");
FRIEND_ERROR(UserBanException, "MESSAGE_FRIENDS_YOU_ARE_BANNED");
FRIEND_ERROR(RequestAlreadyInitiatedException, "MESSAGE_FRIENDS_REQUEST_BEFORE_YOU");
FRIEND_ERROR(AlreadyFriendException, "MESSAGE_FRIENDS_EXISTS_IN_LIST");
FRIEND_ERROR(RequestExpirationException, "MESSAGE_FRIENDS_REQUEST_EXPIRED");
FRIEND_ERROR(FriendListFullException, "MESSAGE_FRIENDS_LIST_IS_FULL");
FRIEND_ERROR(UnansweredRequestsLimitExceededException, "MESSAGE_FRIENDS_MULTIPLE_PENDING_REQUESTS");
FRIEND_ERROR(FriendRequestCanceledException, "MESSAGE_FRIENDS_REQUEST_REJECTED");

#undef FRIEND_ERROR

} // namespace Tessaron::Server
