#pragma once

#include "devserver/core/Replies.h"

namespace DevServer {

/// The `errorCode` of the game server's replies about matches and friends.
enum class ErrorCode {
    None = 0,
    NotApplicable = 103,
    AlreadyRequested = 111,
    RequestedByFriend = 113,
    AlreadyFriends = 114,
    Expired = 115,
    InvitedByFriend = 116,
    FriendListFull = 117,
    TooManyOpenRequests = 119,
    GameLocked = 122,
    Busy = 125,
};

/// A reply that carries nothing but its code.
inline Response Reply(ErrorCode code) {
    return code == ErrorCode::None ? Envelope() : ErrorEnvelope(static_cast<int>(code), "refused");
}

} // namespace DevServer
