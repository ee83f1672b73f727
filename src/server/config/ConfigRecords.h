#pragma once

#include "platform/core/JsonRecord.h"

namespace Config::Model {

/// One configuration entry. Depending on its code, the value is plain text, a number or JSON.
struct ConfigData {
    int id = 0;
    QString code;
    int name = 0;
    QString value;
    JSON_FIELDS(id, code, name, value)
};

struct SplashHintData {
    static constexpr int SplashType = 0;
    static constexpr int MatchMakingType = 1;

    int id = 0;
    QString text;
    int type = SplashType;
    JSON_FIELDS(id, text, type)
};

/// A rule of word forming, with a right and a wrong example.
struct RulesData {
    QString rule_text;
    QString true_example;
    QString false_example;
    JSON_FIELDS(rule_text, true_example, false_example)
};

/// The turn times, prices and rewards of one kind of match.
struct GameConfigData {
    bool friendly = false;
    bool locked = false;
    /// Seconds within which the rival's turn timer has to start.
    int startTimerDeadLine = 0;
    /// The seconds of a turn for the moves below each bound; the last entry serves every later move.
    OrderedMap<int, int> moveTimes;
    int requiredEnergy = 0;
    /// The coins for the first, second... use in one match.
    std::vector<int> resetTimePrices;
    std::vector<int> hintPrices;
    std::vector<int> shieldPrices;
    int minWinnerCoins = 0;
    int maxWinnerCoins = 0;
    int coinIncrementPerMove = 0;
    int winnerCup = 0;
    int winnerXp = 0;
    int loserCoins = 0;
    int loserCup = 0;
    int loserXp = 0;
    int shieldUnlockLevel = 0;
    QString winMessage;
    QString loseMessage;
    JSON_FIELDS(friendly, locked, startTimerDeadLine, moveTimes, requiredEnergy, resetTimePrices, hintPrices,
                shieldPrices, minWinnerCoins, maxWinnerCoins, coinIncrementPerMove, winnerCup, winnerXp, loserCoins,
                loserCup, loserXp, shieldUnlockLevel, winMessage, loseMessage)
};

struct SocialMediaDataModel {
    QString name;
    QString url;
    JSON_FIELDS(name, url)
};

struct AdvertisementConfigDataModel {
    QString name;
    bool active = false;
    int order = 0;
    JSON_FIELDS(name, active, order)
};

} // namespace Config::Model
