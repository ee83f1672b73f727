#pragma once

namespace Tessaron::UI {

/// The kinds of medal.
enum class HonorsType { TotalWin, TotalCups, TotalRanking, ContinuousWin, RareWord };

} // namespace Tessaron::UI
