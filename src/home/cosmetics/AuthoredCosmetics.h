#pragma once

#include "home/cosmetics/Cosmetic.h"

/// The cosmetics that this app can show, named by the store's product codes.
namespace AuthoredCosmetics {

/// The last one is the placeholder.
std::vector<CosmeticData> Avatars();
/// In the order of their product ids, which the tutorial uses as indexes.
std::vector<CosmeticData> Emojis();
std::vector<CosmeticData> Phrases();

} // namespace AuthoredCosmetics
