#pragma once

#include "foundation/core/Singleton.h"
#include "server/GameType.h"
#include "server/config/ConfigClient.h"

namespace Tessaron::Server {

/// The server's configuration lists, in memory and in the versioned cache, and the prices and rewards of a match.
class ConfigManager : public Singleton<ConfigManager> {
public:
    static constexpr auto ConfigsKey = "ConfigsKey";
    static constexpr auto SplashHintsKey = "SplashHintsKey";
    static constexpr auto RulesKey = "RulesKey";
    static constexpr auto GameConfigKey = "GameConfigKey";
    /// The entry whose value is the version of all four lists.
    static constexpr int ConfigVersionId = 95;

    // Each fills its member below; once that has entries, nothing is asked again.
    Task<std::vector<Config::Model::ConfigData>> GetConfigs();
    Task<std::vector<Config::Model::SplashHintData>> GetSplashHint();
    Task<std::vector<Config::Model::RulesData>> GetRules();
    Task<std::vector<Config::Model::GameConfigData>> GetGameConfig();

    /// Always from the server.
    Task<Config::Model::ConfigData> GetConfigById(int id);
    Task<int> GetConfigsVersion();

    // The step is the number of uses so far in this match; the last price holds from there on.
    static int HintPrice(const Config::Model::GameConfigData& gameData, int step);
    static int ShieldPrice(const Config::Model::GameConfigData& gameData, int step);
    static int ResetTimePrice(const Config::Model::GameConfigData& gameData, int step);
    static std::vector<int> ShieldPrice(const Config::Model::GameConfigData& gameData);
    static int GetWinnerCoin(const Config::Model::GameConfigData& gameData, int moveCount);

    std::vector<Config::Model::ConfigData> Configs;
    std::vector<Config::Model::SplashHintData> SplashHints;
    std::vector<Config::Model::RulesData> Rules;
    std::vector<Config::Model::GameConfigData> GameConfigs;
    /// A kind of match that the server has no settings for is absent.
    OrderedMap<GameType, Config::Model::GameConfigData> GameConfigDataDictionary;

protected:
    void OnReset() override;

private:
    template <class Record>
    Task<std::vector<Record>> Load(std::vector<Record>* list, QString cacheKey,
                                   ConfigClient::ListReply<Record> (ConfigClient::*request)() const);

    ConfigClient _configClient;
    std::optional<Config::Model::ConfigData> _configVersionData;
};

} // namespace Tessaron::Server
