#pragma once

#include "platform/core/JsonRecord.h"

namespace Tessaron {

/// A random match, or one between friends.
enum class GameType { Normal, Friendly };
JSON_ENUM(GameType, Normal, Friendly)

/// API until the match socket has opened, Socket from then on.
enum class GameMode { API, Socket };
JSON_ENUM(GameMode, API, Socket)

} // namespace Tessaron
