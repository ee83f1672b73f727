/*
 * Collects the text keys and codes for reading the server's configuration, so that a caller names
 * a constant and a misspelling fails to compile. The code carries no logic or state; the nested
 * namespaces keep apart the keys of a hint, the keys of a config entry, the names inside two of
 * the entries, and the codes that ask for an entry. Each constant is a plain `const char*`, so
 * comparing two of them with `==` compares addresses and not text.
 */
#pragma once

/// The keys and codes of the server's configuration.
namespace Tessaron::Server::SplashKeys {

constexpr auto results = "results";

namespace SplashHintKeys {

// `GameConfigKeys` declares an `id` of its own with the same text. Keep the namespace in front
// when using either, because a scope that opens both with `using namespace` makes the bare name
// ambiguous.
constexpr auto id = "id";
constexpr auto text = "text";
constexpr auto type = "type";
constexpr auto data = "data";

} // namespace SplashHintKeys

namespace GameConfigKeys {

constexpr auto id = "id";
constexpr auto code = "code";
constexpr auto name = "name";
constexpr auto value = "value";

/// The names in PROPERTY_SOCIAL_URLS.
namespace Social {

constexpr auto Aparat = "Aparat";
constexpr auto Telegram = "Telegram";
constexpr auto Instagram = "Instagram";
constexpr auto CheckNet = "CheckNet";
constexpr auto Website = "Website";
constexpr auto ContactUs = "ContactUs";

} // namespace Social

/// The members of PROPERTY_FAST_AI_OPPONENT_CONFIG.
namespace FastAIOpponentConfig {

// These have the same C++ type as the codes in `Configs`, so passing one where a code is expected
// still compiles.
constexpr auto createFakeUserDeadline = "createFakeUserDeadline";
constexpr auto createFakeUserMinTimeWait = "createFakeUserMinTimeWait";
constexpr auto delayBeforeFetch = "delayBeforeFetch";
constexpr auto delayBeforeMoveConfirm = "delayBeforeMoveConfirm";
constexpr auto beforeStartMoveDelayRangeInPercentage = "beforeStartMoveDelayRangeInPercentage";
constexpr auto moveProgressDelayRange = "moveProgressDelayRange";
constexpr auto timeoutPercentage = "timeoutPercentage";
constexpr auto getHintPercentage = "getHintPercentage";
constexpr auto resetTimePercentage = "resetTimePercentage";

} // namespace FastAIOpponentConfig

} // namespace GameConfigKeys

/// The codes that GameConfigs::GetConfigs takes.
namespace Configs {

// The text is what counts outside the program, and it differs from the identifier here. Renaming
// the constant is harmless, while editing the literal asks for another code.
constexpr auto PROPERTY_UPDATING = "updating";
constexpr auto Version = "version";
// From here to `shieldUnlockLevel` identifier and text are the same. The prefix belongs to the
// text only where it is written: `VOTE_COIN` has none, so it cannot be added by rule.
constexpr auto PROPERTY_XP_LEVELS = "PROPERTY_XP_LEVELS";
constexpr auto SEASON_PRIZES = "SEASON_PRIZES";
constexpr auto PROPERTY_SOCIAL_URLS = "PROPERTY_SOCIAL_URLS";
constexpr auto PROPERTY_VIDEO_ADS_PROVIDER = "PROPERTY_VIDEO_ADS_PROVIDER";
constexpr auto FRIENDLY_MATCH_LIMIT_COUNT_PER_DAY = "FRIENDLY_MATCH_LIMIT_COUNT_PER_DAY";
constexpr auto PROPERTY_ALARM_RATE_US = "PROPERTY_ALARM_RATE_US";
constexpr auto PROPERTY_ALARM_REGISTER = "PROPERTY_ALARM_REGISTER";
constexpr auto PROPERTY_KUDOS_CONFIG = "PROPERTY_KUDOS_CONFIG";
constexpr auto PROPERTY_FAST_AI_OPPONENT_CONFIG = "PROPERTY_FAST_AI_OPPONENT_CONFIG";
constexpr auto TWO_CLIENT_OFFSET_TIME = "TWO_CLIENT_OFFSET_TIME";
constexpr auto CHANGE_NAME_COIN = "CHANGE_NAME_COIN";
constexpr auto VOTE_COIN = "VOTE_COIN";
constexpr auto PLAY_VIDEO_COIN = "PLAY_VIDEO_COIN";
constexpr auto PROPERTY_INVITE_FRIENDS_COIN = "PROPERTY_INVITE_FRIENDS_COIN";
constexpr auto PROPERTY_JOIN_INSTAGRAM_COIN = "PROPERTY_JOIN_INSTAGRAM_COIN";
constexpr auto PROPERTY_JOIN_TELEGRAM_COIN = "PROPERTY_JOIN_TELEGRAM_COIN";
constexpr auto PROPERTY_LEVEL_UP_COIN_PRIZE = "PROPERTY_LEVEL_UP_COIN_PRIZE";
constexpr auto PROPERTY_TUTORIAL_VIDEO_LINK = "PROPERTY_TUTORIAL_VIDEO_LINK";
constexpr auto PROPERTY_TUTORIAL_BOARDS = "PROPERTY_TUTORIAL_BOARDS";
constexpr auto PROPERTY_FAST_WIN_XP = "PROPERTY_FAST_WIN_XP";
constexpr auto PROPERTY_FAST_LOSE_XP = "PROPERTY_FAST_LOSE_XP";
constexpr auto default_cups = "default_cups";
constexpr auto lose_cups = "lose_cups";
constexpr auto fast_lose_cups = "fast_lose_cups";
constexpr auto PROPERTY_FETCH_DEAD_LINE = "PROPERTY_FETCH_DEAD_LINE";
constexpr auto PROPERTY_HTML_LINK = "PROPERTY_HTML_LINK";
constexpr auto PROPERTY_SEASON_MIN_CUP_THRESHOLD = "PROPERTY_SEASON_MIN_CUP_THRESHOLD";
constexpr auto shieldUnlockLevel = "shieldUnlockLevel";
// The three daily prize texts do not follow their identifiers;
// `PROPERTY_DAILY_PRIZE_CURRENTSTEPS`, for one, stands for the singular "currentStep".
constexpr auto PROPERTY_DAILY_PRIZE_STEPS = "dailyPrizeSteps";
constexpr auto PROPERTY_DAILY_PRIZE_CURRENTSTEPS = "currentStep";
constexpr auto PROPERTY_DAILY_PRIZE_REMAINTIME = "dailyPrizeRemainingTime";

} // namespace Configs

} // namespace Tessaron::Server::SplashKeys
