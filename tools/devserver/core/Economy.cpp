/*
 * Works out turn times, rewards, prices and levels from the economy's tables.
 */
#include "devserver/core/Economy.h"

#include <algorithm>

namespace DevServer {

int MatchSettings::TurnSeconds(int moveIndex) const {
    for (const auto& [bound, seconds] : moveTimes) {
        if (moveIndex < bound)
            return seconds;
    }
    return moveTimes.back().second;
}

// Coins rise with each pair of moves: by the defaults, index 11 gives 30 + 2 * 5 = 40.
Rewards MatchSettings::Winner(int moveIndex) const {
    return {std::min(minWinnerCoins + coinIncrementPerMove * (moveIndex / 2), maxWinnerCoins), winnerCups, winnerXp};
}

int PriceAt(const std::vector<int>& prices, int uses) {
    return prices.at(std::min(static_cast<std::size_t>(uses), prices.size() - 1));
}

// By the default bounds, 50 xp is still level 1, 51 is level 2, and anything above 20000 is level
// 21.
int Economy::Level(int xp) const {
    return 1 + static_cast<int>(std::ranges::lower_bound(xpLevels, xp) - xpLevels.begin());
}

} // namespace DevServer
