#pragma once

#include "platform/core/Json.h"
#include "platform/core/Scope.h"

namespace Tessaron::Server {

/// What a legacy command calls back. Pass a function alone, or a pair when there is a flag or a button to release:
///
///     server->CommandResetXp(Guard([this](const Json& reply) { ... }));
///     server->CommandResetXp({Guard([this](const Json& reply) { ... }), Guard([this] { _waiting = false; })});
struct ReplyCallback {
    using Handler = std::function<void(const Json&)>;

    ReplyCallback() = default;
    template <std::convertible_to<Handler> Function>
    ReplyCallback(Function onReply, Action onGivenUp = {})
        : onReply(std::move(onReply)), onGivenUp(std::move(onGivenUp)) {}

    /// Gets the whole table of a reply with status 200 or 201, whatever its "errorCode".
    Handler onReply;
    /// Runs when the queue drops the request, when the reply is not JSON, and when onReply throws.
    Action onGivenUp;
};

} // namespace Tessaron::Server
