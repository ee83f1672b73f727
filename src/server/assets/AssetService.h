#pragma once

#include "foundation/core/Singleton.h"
#include "server/assets/AssetClient.h"

namespace Tessaron::Service::Asset {

using ::Server::API_s::Asset::Model::AssetConfig;
using ::Server::API_s::Asset::Model::DynamicAssetData;
using ::Server::API_s::Asset::Model::UserStaticAssetData;

/// The player's energy, awards and owned items. Energy gates matches only while both its records are present.
class AssetService : public Singleton<AssetService> {
public:
    /// Asks the server only until it has a configuration. Never fails: a failure is logged and gives none.
    Task<std::optional<AssetConfig>> GetEnergyConfig();
    /// Always asks the server. Never fails: a failure is logged, clears UserEnergy and gives none.
    Task<std::optional<DynamicAssetData>> GetUserEnergy(int userId);

    Task<std::vector<DynamicAssetData>> GetUserAwards(int userId) const;
    Task<std::vector<UserStaticAssetData>> GetUserAssetsByType(int userId, Server::Model::AssetType assetType) const;

    std::optional<AssetConfig> EnergyConfig;
    std::optional<DynamicAssetData> UserEnergy;

    /// Raised after every fetch, with none after a failed one.
    Event<const std::optional<AssetConfig>&> OnEnergyConfigReceived;
    Event<const std::optional<DynamicAssetData>&> OnUserEnergyReceived;

private:
    ::Server::API_s::Asset::AssetClient _assetClient;
};

} // namespace Tessaron::Service::Asset
