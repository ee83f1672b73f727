/*
 * Fetches the player's energy in two steps: the configuration, whose id names the asset, then the
 * player's counter under that id. Both results are stored before their events are raised, so
 * handlers can read the members too. Awards and items are passed straight through and not kept.
 */
#include "server/assets/AssetService.h"

#include "platform/core/Checked.h"

namespace Tessaron::Service::Asset {

using Server::Model::AssetType;

Task<std::optional<AssetConfig>> AssetService::GetEnergyConfig() {
    // A stored configuration is returned without raising the event. After a failure nothing is
    // stored, so the next call asks again.
    if (EnergyConfig)
        co_return EnergyConfig;
    try {
        EnergyConfig = co_await _assetClient.GetAssetConfig("energy");
        // Kept while the app runs, it would send every later request for the energy to no asset.
        if (EnergyConfig && EnergyConfig->id <= 0) {
            EnergyConfig.reset();
            Log::Error("The energy configuration names no asset");
        }
    } catch (const std::exception& error) {
        Log::Error("Cant GetEnergyConfig : {Error} ", error);
    }
    OnEnergyConfigReceived.Raise(EnergyConfig);
    co_return EnergyConfig;
}

Task<std::optional<DynamicAssetData>> AssetService::GetUserEnergy(int userId) {
    std::optional<DynamicAssetData> energy;
    try {
        const auto config = co_await GetEnergyConfig();
        const int configId = Required(config, "energy configuration").id;
        energy = co_await _assetClient.GetReviewableUserAssetsByConfigId(userId, configId);
    } catch (const std::exception& error) {
        Log::Error("Cant GetUserEnergy : {Error} ", error);
    }
    // Outside the try, so a failure also replaces the previous energy.
    UserEnergy = energy;
    OnUserEnergyReceived.Raise(energy);
    co_return energy;
}

// Catches nothing, unlike the energy calls, so an exception reaches whoever awaits the task.
Task<std::vector<DynamicAssetData>> AssetService::GetUserAwards(int userId) const {
    return _assetClient.GetDynamicUserAssets(userId, AssetType::AWARD);
}

Task<std::vector<UserStaticAssetData>> AssetService::GetUserAssetsByType(int userId, AssetType assetType) const {
    return _assetClient.GetStaticUserAssets(userId, assetType);
}

} // namespace Tessaron::Service::Asset
