/*
 * Loads the server's configuration lists and works out the prices and rewards of a match from its
 * settings. A list with entries is answered from memory; an empty one goes through the versioned
 * cache, which calls back for the version and, if needed, for the data. The version is itself a
 * configuration entry, fetched by its id and then remembered, so one number decides for the lists
 * whether their cached copies still hold.
 */
#include "server/config/ConfigManager.h"

#include "platform/core/Checked.h"
#include "server/config/DataProviderService.h"

namespace Tessaron::Server {

using namespace Config::Model;

namespace {

// Folds an absent reply and absent results into one empty optional, so callers have a single case
// to test.
template <class T>
Task<std::optional<T>> ResultsOf(ConfigClient::Reply<T> request) {
    const auto reply = co_await request;
    co_return reply ? reply->results : std::nullopt;
}

int PriceAt(const std::vector<int>& prices, int step) {
    // With the prices 10, 20 and 30, step 1 gives 20 and step 7 is cut to index 2, which gives 30.
    // The signed size keeps the subtraction from wrapping around for an empty list: the index
    // becomes -1.
    return At(prices, std::min<qint64>(step, std::ssize(prices) - 1));
}

} // namespace

template <class Record>
Task<std::vector<Record>> ConfigManager::Load(std::vector<Record>* list, QString cacheKey,
                                              ConfigClient::ListReply<Record> (ConfigClient::*request)() const) {
    // Emptiness stands for "not loaded yet", so a list that came back without entries is looked up
    // again on the next call.
    if (list->empty()) {
        const auto loaded = co_await DataProviderService::Instance()->FetchDataAsync<std::vector<Record>>(
            cacheKey, [this] { return GetConfigsVersion(); },
            [this, request] { return ResultsOf((_configClient.*request)()); });
        *list = loaded.value_or(std::vector<Record>());
    }
    co_return *list;
}

Task<std::vector<ConfigData>> ConfigManager::GetConfigs() {
    return Load(&Configs, ConfigsKey, &ConfigClient::GetConfigs);
}

Task<std::vector<SplashHintData>> ConfigManager::GetSplashHint() {
    return Load(&SplashHints, SplashHintsKey, &ConfigClient::GetSplashHint);
}

Task<std::vector<RulesData>> ConfigManager::GetRules() {
    return Load(&Rules, RulesKey, &ConfigClient::GetRules);
}

Task<std::vector<GameConfigData>> ConfigManager::GetGameConfig() {
    for (const GameConfigData& settings : co_await Load(&GameConfigs, GameConfigKey, &ConfigClient::GetGameConfigs)) {
        const GameType type = settings.friendly ? GameType::Friendly : GameType::Normal;
        // The first settings of each kind win: a second non-friendly entry is passed over, and so
        // are those of a later call.
        if (!GameConfigDataDictionary.Has(type))
            GameConfigDataDictionary.Set(type, settings);
    }
    co_return GameConfigs;
}

Task<ConfigData> ConfigManager::GetConfigById(int id) {
    const auto entry = co_await ResultsOf(_configClient.GetConfigById(id));
    co_return Required(entry, "configuration entry");
}

Task<int> ConfigManager::GetConfigsVersion() {
    // Remembered after the first success; a failed fetch leaves it unset, and the next call tries
    // again.
    if (!_configVersionData)
        _configVersionData = co_await GetConfigById(ConfigVersionId);
    co_return Json(_configVersionData->value).ToInt();
}

int ConfigManager::HintPrice(const GameConfigData& gameData, int step) {
    return PriceAt(gameData.hintPrices, step);
}

int ConfigManager::ShieldPrice(const GameConfigData& gameData, int step) {
    return PriceAt(gameData.shieldPrices, step);
}

int ConfigManager::ResetTimePrice(const GameConfigData& gameData, int step) {
    return PriceAt(gameData.resetTimePrices, step);
}

std::vector<int> ConfigManager::ShieldPrice(const GameConfigData& gameData) {
    return gameData.shieldPrices;
}

int ConfigManager::GetWinnerCoin(const GameConfigData& gameData, int moveCount) {
    // The integer division pays for full pairs of moves. With a minimum of 50, an increment of 5
    // and a maximum of 100, 7 moves make 3 pairs and give 65, while 30 moves would give 125 and
    // are cut to 100.
    return std::min(gameData.minWinnerCoins + gameData.coinIncrementPerMove * (moveCount / 2), gameData.maxWinnerCoins);
}

// The next request for one of these three lists goes through the cache again. The game settings
// and the remembered version stay.
void ConfigManager::OnReset() {
    Configs.clear();
    SplashHints.clear();
    Rules.clear();
}

} // namespace Tessaron::Server
