/*
 * Builds RestTemplate calls for the servers the game talks to. Every builder ends in Request,
 * which joins address and path and adds the shared time-out and retry count.
 */
#include "server/rest/ApiRoot.h"

#include "server/settings/URLManager.h"

using Managers::URLTools::URLManager;

namespace ServiceApi {

namespace {

// Retries come on top of the first attempt: 3 allow four attempts, so at 20 seconds each a silent
// server takes about 80 seconds to fail.
constexpr int RetryCount = 3;

} // namespace

ApiRoot ApiRoot::GameServer() {
    return {URLManager::Instance()->url.baseUrl, true};
}

ApiRoot ApiRoot::Store() {
    return {URLManager::Instance()->url.store, false};
}

ApiRoot ApiRoot::Assets() {
    return {URLManager::Instance()->url.asset, false};
}

RestTemplate ApiRoot::Get(const QString& path) const {
    return JsonRequest(HttpMethod::GET, path, Auth::Bearer);
}

RestTemplate ApiRoot::Post(const QString& path) const {
    return JsonRequest(HttpMethod::POST, path, Auth::Bearer);
}

RestTemplate ApiRoot::Post(const QString& path, Json::Table body, Auth auth) const {
    return JsonRequest(HttpMethod::POST, path, auth).AddBodyData(Json::Object(std::move(body)));
}

RestTemplate ApiRoot::Request(HttpMethod method, const QString& path, Auth auth) const {
    // Address and path are joined as they are, so the path has to bring its own leading slash.
    return {method, _address + path, auth == Auth::Bearer, _isPinned, TimeoutSeconds, RetryCount};
}

RestTemplate ApiRoot::JsonRequest(HttpMethod method, const QString& path, Auth auth) const {
    return Request(method, path, auth).AddHeader("Content-Type", "application/json");
}

} // namespace ServiceApi
