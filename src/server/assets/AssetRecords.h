#pragma once

#include "server/assets/AssetType.h"

namespace Server::API_s::Asset::Model {

/// How one counter, such as energy, fills.
struct AssetConfig {
    int id = 0;
    int maxValue = 0;
    bool adsEnabled = false;
    int adsAmount = 0;
    /// The minutes in which `adsMaxAllowed` videos may be watched.
    int adsPeriod = 0;
    int adsMaxAllowed = 0;
    JSON_FIELDS(id, maxValue, adsEnabled, adsAmount, adsPeriod, adsMaxAllowed)
};

/// One counter of one player. Its dates stay as the server wrote them: the game only asks whether they are there,
/// and counts down the durations, which are in seconds and do not depend on the device's clock.
struct DynamicAssetData {
    QString code;
    int currentValue = 0;
    int assetId = 0;
    int userId = 0;
    std::optional<QString> nextReviveTime;
    int durationToNextRevive = 0;
    std::optional<QString> lastAdsWatchTime;
    int lastAdsWatchPassedTime = 0;
    int currentAdsCount = 0;
    std::optional<QString> unlimitedUntil;
    int unlimitedDuration = 0;
    JSON_FIELDS(code, currentValue, assetId, userId, nextReviveTime, durationToNextRevive, lastAdsWatchTime,
                lastAdsWatchPassedTime, currentAdsCount, unlimitedUntil, unlimitedDuration)
};

/// One item that a player owns; its code is that of a store product.
struct UserStaticAssetData {
    int userId = 0;
    Tessaron::Server::Model::AssetType assetType{};
    QString code;
    JSON_FIELDS(userId, assetType, code)
};

} // namespace Server::API_s::Asset::Model
