#pragma once

#include "server/rest/RestTemplate.h"

namespace ServiceApi {

enum class Auth { Bearer, None };

/// One server as its typed client sees it. It starts calls with the usual time-out and retries:
///
///     _server.Post("/api/user/info", {{"id", userId}}).Send<ApiResponse<UserInfoDataModel>>()
class ApiRoot {
public:
    /// Seconds for each attempt of a call, which every other request of the game keeps to as well.
    static constexpr double TimeoutSeconds = 20;

    // Each takes its address from URLManager now. Only the game server is checked against the pinned key.
    static ApiRoot GameServer();
    static ApiRoot Store();
    static ApiRoot Assets();

    // These declare JSON as their content type.
    RestTemplate Get(const QString& path) const;
    RestTemplate Post(const QString& path) const;
    RestTemplate Post(const QString& path, Json::Table body, Auth auth = Auth::Bearer) const;

    /// A call without any header.
    RestTemplate Request(HttpMethod method, const QString& path, Auth auth = Auth::Bearer) const;

private:
    ApiRoot(QString address, bool isPinned) : _address(std::move(address)), _isPinned(isPinned) {}

    RestTemplate JsonRequest(HttpMethod method, const QString& path, Auth auth) const;

    QString _address;
    bool _isPinned;
};

} // namespace ServiceApi
