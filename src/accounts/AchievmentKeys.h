#pragma once

/// The kinds of medals, as the server's tables name them.
namespace Tessaron::Server::AchievmentKeys {

constexpr auto TotalWin_keys = "1";
constexpr auto TotalCup_Keys = "2";
constexpr auto Ranking_keys = "3";
constexpr auto ContiniousWin_keys = "4";
constexpr auto RareWord_keys = "5";

} // namespace Tessaron::Server::AchievmentKeys
