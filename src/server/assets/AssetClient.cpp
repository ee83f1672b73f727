/*
 * Builds the requests to the asset server and reads the replies as records. The single lookups
 * pass on an optional, so callers can tell when there is no record. The lists share ListOf for the
 * request and SendForList for the reply, where a missing result becomes an empty list.
 */
#include "server/assets/AssetClient.h"

namespace Server::API_s::Asset {

using namespace Model;

namespace {

// Takes the call by value, so the coroutine owns it while it is suspended.
template <class T>
Task<std::vector<T>> SendForList(ServiceApi::RestTemplate call) {
    co_return (co_await call.Send<std::vector<T>>()).value_or(std::vector<T>());
}

} // namespace

Task<std::optional<AssetConfig>> AssetClient::GetAssetConfig(const QString& name) const {
    return _server.Get("/api/assets/by-name/" + name).Send<AssetConfig>();
}

Task<std::optional<DynamicAssetData>> AssetClient::GetReviewableUserAssetsByConfigId(int userId,
                                                                                     int assetConfigId) const {
    return _server.Get(QString("/api/users/%1/assets/%2").arg(userId).arg(assetConfigId)).Send<DynamicAssetData>();
}

Task<std::vector<DynamicAssetData>> AssetClient::GetDynamicUserAssets(int userId, AssetType assetType) const {
    return SendForList<DynamicAssetData>(ListOf(userId, "dynamic-assets", assetType));
}

Task<std::vector<UserStaticAssetData>> AssetClient::GetStaticUserAssets(int userId, AssetType assetType) const {
    return SendForList<UserStaticAssetData>(ListOf(userId, "static-assets", assetType));
}

// User 7 with "static-assets" gives /api/users/7/static-assets, and the type's name goes into the
// query.
ServiceApi::RestTemplate AssetClient::ListOf(int userId, const QString& kind, AssetType assetType) const {
    return _server.Get(QString("/api/users/%1/%2").arg(userId).arg(kind)).AddQuery("asset-type", NameOf(assetType));
}

} // namespace Server::API_s::Asset
