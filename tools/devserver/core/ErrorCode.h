#pragma once

#include "devserver/core/Replies.h"

namespace DevServer {

/// The `errorCode` of the game server's replies.
enum class ErrorCode {
    None = 0,
    InsufficientCoins = 101,
    NotApplicable = 103,
    AlreadyGiven = 111,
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

inline Response Deny(ErrorCode code, const QString& reason) {
    return ErrorEnvelope(static_cast<int>(code), reason);
}

/// A reply that carries nothing but its code.
inline Response Reply(ErrorCode code) {
    return code == ErrorCode::None ? Envelope() : Deny(code, "refused");
}

} // namespace DevServer
