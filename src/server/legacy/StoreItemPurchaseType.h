#pragma once

#include "platform/core/JsonRecord.h"

namespace Tessaron::Server {

/// How an item of the game server's own store is paid for.
enum class StoreItemPurchaseType { MONEY, COIN, DIAMOND, XP_LEVEL, PRIZE };
JSON_ENUM(StoreItemPurchaseType, MONEY, COIN, DIAMOND, XP_LEVEL, PRIZE)

} // namespace Tessaron::Server
