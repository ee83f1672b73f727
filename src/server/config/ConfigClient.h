/*
 * Declares the typed configuration requests, each a task that ends in an optional envelope around
 * a record or a list of records.
 */
#pragma once

#include "server/config/ConfigRecords.h"
#include "server/rest/ApiResponse.h"
#include "server/rest/ApiRoot.h"

namespace Tessaron::Server {

/// The configuration endpoints of the game server.
class ConfigClient {
public:
    // Test the optional before reaching for the results inside, as ConfigManager does.
    template <class T>
    using Reply = Task<std::optional<Config::Model::CommonData<T>>>;
    template <class Record>
    using ListReply = Reply<std::vector<Record>>;

    ListReply<Config::Model::ConfigData> GetConfigs() const;
    ListReply<Config::Model::SplashHintData> GetSplashHint() const;
    Reply<Config::Model::ConfigData> GetConfigById(int id) const;
    ListReply<Config::Model::RulesData> GetRules() const;
    ListReply<Config::Model::GameConfigData> GetGameConfigs() const;

private:
    // Shared by all the requests, which are const and only start from it.
    ServiceApi::ApiRoot _server = ServiceApi::ApiRoot::GameServer();
};

} // namespace Tessaron::Server
