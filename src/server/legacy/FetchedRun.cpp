#include "server/legacy/FetchedRun.h"

#include "server/legacy/ReplyTo.h"

namespace Tessaron::Server {

std::optional<Json> FetchedRun(const Json& reply) {
    if (!reply.Has(DefaultKeys::errorCode))
        return reply.IsObject() ? std::optional(reply) : std::nullopt;
    if (ErrorCodeOf(reply) != 0)
        return std::nullopt;
    // Replies carry their results as JSON or as its text.
    const Json results = reply[DefaultKeys::results];
    const std::optional<Json> run = results.IsText() ? Json::TryParse(results.ToText()) : results;
    return run && run->IsObject() ? run : std::nullopt;
}

} // namespace Tessaron::Server
