#pragma once

#include "platform/core/Json.h"

#include <optional>

namespace Tessaron::Server {

/// The game run that a fetched board answers with. It comes in either of two shapes: the run itself, or the envelope
/// of every other legacy reply, with the run under "results". None when the reply holds no run, as when its code is
/// not 0.
std::optional<Json> FetchedRun(const Json& reply);

} // namespace Tessaron::Server
