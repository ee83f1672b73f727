#pragma once

#include "platform/core/Completion.h"
#include "server/legacy/ServerManager.h"

namespace Tessaron::Server {

/// Sends a legacy command and waits for its reply. There is none when the queue gave up, which has told the player.
///
///     const auto reply = co_await ReplyTo(&ServerManager::CommandUseLeaguePrize, prizeId);
template <class Command, class... Arguments>
Task<std::optional<Json>> ReplyTo(Command command, const Arguments&... arguments) {
    const Completion<std::optional<Json>> outcome;
    const ReplyCallback callback([outcome](const Json& reply) { outcome.Resolve(reply); },
                                 [outcome] { outcome.Resolve(std::nullopt); });
    (ServerManager::Instance()->*command)(arguments..., callback);
    return outcome.Wait();
}

/// 0 for a reply without a code, and -1 for one whose code is no number.
inline int ErrorCodeOf(const Json& reply) {
    const Json code = reply[DefaultKeys::errorCode];
    bool isNumber = false;
    const int number = code.ToText().toInt(&isNumber);
    return isNumber || code.IsNull() ? number : -1;
}

/// The items of a list that came as JSON or as its text; none for anything else.
inline Json::List ListIn(const Json& value) {
    const Json list = value.IsText() ? Json::TryParse(value.ToText()).value_or(Json()) : value;
    return list.IsArray() ? list.Items() : Json::List();
}

} // namespace Tessaron::Server
