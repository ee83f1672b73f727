#pragma once

/// The keys of a ranking and of its rows.
namespace Tessaron::Server::LeaderboardKeys {

constexpr auto rankings = "rankings";
constexpr auto id = "id";
constexpr auto cups = "cups";
constexpr auto totalCups = "totalCups";
constexpr auto cupLevel = "cupLevel";
constexpr auto xp = "xp";
constexpr auto rank = "rank";
constexpr auto avatar_id = "avatar_id";
constexpr auto avatarName = "avatarName";
constexpr auto display_name = "display_name";

namespace LeaderboardInfoKeys {
constexpr auto endSeasonRemainingTime = "endSeasonRemainingTime";
}

} // namespace Tessaron::Server::LeaderboardKeys
