/*
 * Gives the code one spelling for each member name, so that a reader of a reply does not repeat
 * string literals. Each constant is a plain character pointer, so compare its text and not the
 * pointer.
 */
#pragma once

/// The member names of the user data in the replies of the legacy commands.
namespace Tessaron::Server::UserDataKeys {

constexpr auto id = "id";
constexpr auto cups = "cups";
constexpr auto totalCups = "totalCups";
constexpr auto fastWins = "fastWins";
constexpr auto fastLoses = "fastLoses";
// The change from lower to upper case inside this name and the similar ones belongs to the key.
// Tidying the string would make a lookup miss the member.
constexpr auto fast_GAME_STEPS = "fast_GAME_STEPS";
constexpr auto xp_LEVEL_STEPS = "xp_LEVEL_STEPS";
constexpr auto cup_STEPS = "cup_STEPS";
constexpr auto total_CUP_STEPS = "total_CUP_STEPS";
// The constants and their strings are the same here. Renaming a constant only touches the code,
// while changing a string changes what is looked up.
constexpr auto maxCupsInAllSeasons = "maxCupsInAllSeasons";
constexpr auto cupLevel = "cupLevel";
constexpr auto xp = "xp";
constexpr auto rank = "rank";
constexpr auto lastname = "lastname";
constexpr auto coins = "coins";
constexpr auto seasonPrizeCoin = "seasonPrizeCoin";
constexpr auto diamonds = "diamonds";
// UserDataModel reads a member of this name as an optional 64-bit number, so it may be absent.
constexpr auto lastPrizeTimestamp = "lastPrizeTimestamp";
constexpr auto notifications = "notifications";
constexpr auto totalRank = "totalRank";
constexpr auto nameChanged = "nameChanged";
constexpr auto logEnabled = "logEnabled";
constexpr auto cellPhoneVerificationCode = "cellPhoneVerificationCode";
constexpr auto gameConfigs = "gameConfigs";
// UserInfoDataModel has fields with this name and the next; its JSON field list uses the same
// underscored spelling.
constexpr auto display_name = "display_name";
constexpr auto cell_phone = "cell_phone";
constexpr auto in_queue = "in_queue";
constexpr auto winCounter = "winCounter";
constexpr auto loseCounter = "loseCounter";
constexpr auto seasonWinCount = "seasonWinCount";
constexpr auto continuesWinCounter = "continuesWinCounter";
constexpr auto longWordUsageCounter = "longWordUsageCounter";
constexpr auto medals = "medals";
constexpr auto medalType = "medalType";
constexpr auto newLevel = "newLevel";
constexpr auto mileStones = "mileStones";

namespace GameConfigsKeys {

// A nested namespace keeps these apart from the user's own members, such as winnerXp from xp.
constexpr auto gameType = "gameType";
constexpr auto friendly = "friendly";
constexpr auto winnerXp = "winnerXp";
constexpr auto loserCoins = "loserCoins";
constexpr auto loserXp = "loserXp";
constexpr auto winnerCup = "winnerCup";
constexpr auto loserCup = "loserCup";
constexpr auto minWinnerCoins = "minWinnerCoins";
constexpr auto maxWinnerCoins = "maxWinnerCoins";
constexpr auto soloPrice = "soloPrice";
constexpr auto winMessage = "winMessage";
constexpr auto loseMessage = "loseMessage";

} // namespace GameConfigsKeys

} // namespace Tessaron::Server::UserDataKeys
