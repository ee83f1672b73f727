#pragma once

#include "devserver/core/ErrorCode.h"
#include "devserver/core/Router.h"
#include "devserver/core/World.h"

namespace DevServer {

/// The handler of a route on which the player does something to the other player that the body's `friendId` names.
template <typename Owner>
Router::Handler FriendRoute(World& world, Owner* owner, ErrorCode (Owner::*action)(Account&, Account&)) {
    return [&world, owner, action](const Call& call) {
        Account* other = world.Find(call.IntText("friendId"));
        if (!other || other == &call.Player())
            return Reply(ErrorCode::NotApplicable);
        return Reply((owner->*action)(call.Player(), *other));
    };
}

} // namespace DevServer
