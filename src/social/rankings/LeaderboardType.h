#pragma once

namespace Tessaron::UI {

/// What players are ranked by: the cups of this season, those of all time, or experience.
enum class LeaderboardType { Empty, Season, Total, Xp };
/// Which part of a ranking shows; Total is its top.
enum class LeaderboardTableType { Empty, NearMe, Total };

} // namespace Tessaron::UI
