#pragma once

#include "devserver/core/Time.h"

#include <utility>
#include <vector>

namespace DevServer {

struct Rewards {
    int coins = 0;
    int cups = 0;
    int xp = 0;
};

/// The prices, rewards and times of one kind of match.
struct MatchSettings {
    int startTimerDeadlineSeconds = 30;
    /// Pairs of a move index and the seconds of a turn for the moves below it; the last serves all later moves.
    std::vector<std::pair<int, int>> moveTimes = {{10, 60}, {20, 50}, {30, 40}};
    int requiredEnergy = 1;
    std::vector<int> resetTimePrices = {10, 20, 40};
    std::vector<int> hintPrices = {20, 40, 60};
    std::vector<int> shieldPrices = {50, 100};
    /// Counted from zero.
    int shieldUnlockLevel = 2;

    int minWinnerCoins = 30;
    int maxWinnerCoins = 60;
    int coinIncrementPerMove = 2;
    int winnerCups = 20;
    int winnerXp = 40;
    Rewards loser = {.coins = 5, .cups = 2, .xp = 15};

    int TurnSeconds(int moveIndex) const;
    Rewards Winner(int moveIndex) const;
};

/// The price of a power-up after `uses` uses; past the end of the list, the last.
int PriceAt(const std::vector<int>& prices, int uses);

/// Every number that the server both publishes and books by, so that the two cannot differ.
struct Economy {
    MatchSettings normal;
    MatchSettings friendly = {.requiredEnergy = 0,
                              .minWinnerCoins = 10,
                              .maxWinnerCoins = 20,
                              .coinIncrementPerMove = 1,
                              .winnerCups = 5,
                              .winnerXp = 20,
                              .loser = {.coins = 2, .cups = 0, .xp = 10}};
    int rewardedFriendlyMatchesPerDay = 5;
    /// How long a player waits for a human rival before the practice opponent joins.
    int practiceOpponentDelaySeconds = 5;

    /// The highest experience that still belongs to each level.
    std::vector<int> xpLevels = {50,   130,  250,  400,  600,  850,  1150,  1500,  1900,  2400,
                                 3000, 3700, 4500, 5500, 6700, 8000, 10000, 12500, 16000, 20000};
    /// Coins for the first places of a season.
    std::vector<int> seasonPrizes = {2000, 1200, 800, 500, 400, 300, 250, 200, 150, 100};
    qint64 seasonLength = 7 * Day;

    int startingCoins = 300;
    int renameCoins = 100;
    int levelUpCoins = 50;
    int videoCoins = 25;
    int inviteCoins = 100;
    int followCoins = 50;
    /// The client also takes this for the seconds before the result page's back button shows.
    int voteCoins = 2;
    std::vector<int> dailyPrizes = {20, 30, 40, 60, 80, 100, 200};

    int maxEnergy = 5;
    qint64 energyRefillTime = 5 * Minute;
    int videoEnergy = 1;
    int energyVideosPerPeriod = 3;
    qint64 energyVideoPeriod = Hour;

    /// Counted from zero.
    int challengeUnlockLevel = 1;

    const MatchSettings& Match(bool isFriendly) const { return isFriendly ? friendly : normal; }
    /// Counted from one, as players see it.
    int Level(int xp) const;
};

} // namespace DevServer
