/*
 * Keeps each cached value in the preferences as JSON text and its version as a number under a
 * second key.
 */
#include "server/config/DataProviderService.h"

#include "platform/Preferences.h"

namespace Tessaron::Server {

namespace {

// ConfigsKey, for example, has its version under ConfigsKey_version, so no other cache key may end
// that way.
QString VersionKey(const QString& key) {
    return key + "_version";
}

} // namespace

Json DataProviderService::LoadJson(const QString& key) {
    // A missing key reads as JSON null, which parses and becomes an empty optional.
    return Json::Parse(Platform::Preferences::Get().GetString(key, "null"));
}

void DataProviderService::SaveJson(const QString& key, const Json& json) {
    Platform::Preferences::Get().SetString(key, json.Dump());
}

int DataProviderService::LoadVersion(const QString& key) {
    return Platform::Preferences::Get().GetInt(VersionKey(key));
}

void DataProviderService::SaveVersion(const QString& key, int version) {
    Platform::Preferences::Get().SetInt(VersionKey(key), version);
}

} // namespace Tessaron::Server
