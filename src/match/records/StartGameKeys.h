/*
 * Spells out the JSON field names as constants, so that readers of the replies share one spelling.
 * The outer namespace holds the names that belong to a match as a whole, and the nested ones those
 * of a player, a history entry and the last move. JSON names are case-sensitive and these mix
 * several styles, so a changed letter in a value makes the lookup miss without a build error.
 */
#pragma once

/// The keys of the start-game and fetch-board replies and of the game history.
namespace Tessaron::Server::StartGameKeys {

constexpr auto id = "id";
constexpr auto type = "type";
constexpr auto baseTimestampForFetchDeadLine = "baseTimestampForFetchDeadLine";
// GameRunDto has a field of the same spelling, as it does for the other names here that it reads;
// a renamed key has to change in both places.
constexpr auto clientState = "clientState";
constexpr auto history = "history";
constexpr auto lastHistory = "lastHistory";
constexpr auto timespent = "timespent";
constexpr auto timestamp = "timestamp";
constexpr auto friendly = "friendly";
constexpr auto players = "players";
constexpr auto startTimeStampSynced = "startTimeStampSynced";
// The one name here written wholly in capitals; the text must keep them.
constexpr auto PLAYER_IS_READY_ACK = "PLAYER_IS_READY_ACK";
constexpr auto aiInprogress = "aiInprogress";
constexpr auto creation_timestamp = "creation_timestamp";
constexpr auto end_timestamp = "end_timestamp";
constexpr auto last_move_timestamp = "last_move_timestamp";
constexpr auto moveTimes = "moveTimes";
constexpr auto incorrect_timestamp = "incorrect_timestamp";
constexpr auto start_timestamp = "start_timestamp";
constexpr auto incorrect_word = "incorrect_word";
constexpr auto hint = "hint";
constexpr auto hint_coins = "hint_coins";
constexpr auto hintPrices = "hintPrices";
constexpr auto shieldPrices = "shieldPrices";
constexpr auto ShieldTutorial = "ShieldTutorial";
constexpr auto resetTimePrices = "resetTimePrices";
constexpr auto reset_time_coins = "reset_time_coins";
constexpr auto reset_turn_coins = "reset_turn_coins";
// PlayersKeys has a constant with this same name and text, so the namespace tells which object is
// meant.
constexpr auto winner_coins = "winner_coins";
constexpr auto finishType = "finishType";
constexpr auto encryption_key = "encryption_key";
constexpr auto last_move = "last_move";
constexpr auto last_word = "last_word";
constexpr auto coinIncrementPerMove = "coinIncrementPerMove";
constexpr auto maxWinnerCoins = "maxWinnerCoins";
constexpr auto minWinnerCoins = "minWinnerCoins";
constexpr auto move_index = "move_index";
constexpr auto ready = "ready";
constexpr auto startTimerDeadLine = "startTimerDeadLine";

namespace PlayersKeys {
// Separate from userId below, which is the name that GameRunDto matches players by.
constexpr auto id = "id";
constexpr auto cups = "cups";
constexpr auto totalCups = "totalCups";
constexpr auto cupLevel = "cupLevel";
constexpr auto xp = "xp";
constexpr auto rank = "rank";
constexpr auto userId = "userId";
constexpr auto videoWatchedForHint = "videoWatchedForHint";
constexpr auto videoWatchedForResetTurn = "videoWatchedForResetTurn";
constexpr auto timeoutCount = "timeoutCount";
constexpr auto turn = "turn";
constexpr auto coins = "coins";
constexpr auto avatarName = "avatarName";
constexpr auto display_name = "display_name";
constexpr auto won = "won";
constexpr auto side = "side";
constexpr auto seen_end = "seen_end";
constexpr auto winner_coins = "winner_coins";
constexpr auto winner_cups = "winner_cups";
constexpr auto loser_cups = "loser_cups";
} // namespace PlayersKeys

namespace HistoryKeys {
// The leading underscore is part of the text, unlike in PlayersKeys, where the turn is plain
// "turn". The id below has no underscore, so the prefix cannot be added by rule.
constexpr auto turn = "_turn";
constexpr auto word = "_word";
constexpr auto incorrect = "_incorrect";
constexpr auto id = "id";
} // namespace HistoryKeys

namespace LastMoveKeys {
// MoveDto names the cells of an incoming move the same way.
constexpr auto indices = "indices";
} // namespace LastMoveKeys

} // namespace Tessaron::Server::StartGameKeys
