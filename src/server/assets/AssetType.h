/*
 * Lists the kinds of asset and registers them with the JSON layer.
 */
#pragma once

#include "platform/core/JsonRecord.h"

namespace Tessaron::Server::Model {

enum class AssetType { EMOJI, AVATAR, COIN, CHAT, ENERGY, AWARD };
JSON_ENUM(AssetType, EMOJI, AVATAR, COIN, CHAT, ENERGY, AWARD)

} // namespace Tessaron::Server::Model
