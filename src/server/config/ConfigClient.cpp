/*
 * Sends one request for each configuration endpoint and types the reply by the record it should
 * hold. Unpacking the results and dealing with an absent reply are left to the caller.
 */
#include "server/config/ConfigClient.h"

namespace Tessaron::Server {

using namespace Config::Model;

ConfigClient::ListReply<ConfigData> ConfigClient::GetConfigs() const {
    // One page of 100 entries is requested and no further one, so a longer configuration would
    // need another offset.
    return _server.Get("/api/config/?limit=100&offset=0").Send<CommonData<std::vector<ConfigData>>>();
}

ConfigClient::ListReply<SplashHintData> ConfigClient::GetSplashHint() const {
    return _server.Get("/api/splash-hint/?limit=1000").Send<CommonData<std::vector<SplashHintData>>>();
}

ConfigClient::Reply<ConfigData> ConfigClient::GetConfigById(int id) const {
    return _server.Get("/api/config/" + QString::number(id)).Send<CommonData<ConfigData>>();
}

ConfigClient::ListReply<RulesData> ConfigClient::GetRules() const {
    return _server.Get("/api/rules").Send<CommonData<std::vector<RulesData>>>();
}

ConfigClient::ListReply<GameConfigData> ConfigClient::GetGameConfigs() const {
    // The one endpoint here that is called with POST, although it too only reads.
    return _server.Post("/api/user/gameConfig").Send<CommonData<std::vector<GameConfigData>>>();
}

} // namespace Tessaron::Server
