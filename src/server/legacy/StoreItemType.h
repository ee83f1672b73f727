#pragma once

#include "platform/core/JsonRecord.h"

namespace Tessaron::Server {

/// The shelves of the game server's own store.
enum class StoreItemType { AVATAR, EMOJI, CHAT, COIN_PACKAGE };
JSON_ENUM(StoreItemType, AVATAR, EMOJI, CHAT, COIN_PACKAGE)

} // namespace Tessaron::Server
