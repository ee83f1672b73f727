/*
 * Looks up counter configurations, a player's counters and a player's items through one root for
 * the asset server.
 */
#pragma once

#include "server/assets/AssetRecords.h"
#include "server/rest/ApiRoot.h"

namespace Server::API_s::Asset {

/// The asset server, which keeps each player's counters and owned items.
class AssetClient {
public:
    using AssetType = Tessaron::Server::Model::AssetType;

    Task<std::optional<Model::AssetConfig>> GetAssetConfig(const QString& name) const;
    // The second id is that of an AssetConfig, so the configuration has to be known first.
    Task<std::optional<Model::DynamicAssetData>> GetReviewableUserAssetsByConfigId(int userId, int assetConfigId) const;
    // An empty list can also mean that no result came.
    Task<std::vector<Model::DynamicAssetData>> GetDynamicUserAssets(int userId, AssetType assetType) const;
    Task<std::vector<Model::UserStaticAssetData>> GetStaticUserAssets(int userId, AssetType assetType) const;

private:
    ServiceApi::RestTemplate ListOf(int userId, const QString& kind, AssetType assetType) const;

    ServiceApi::ApiRoot _server = ServiceApi::ApiRoot::Assets();
};

} // namespace Server::API_s::Asset
