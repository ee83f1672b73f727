#pragma once

#include "foundation/core/Singleton.h"
#include "platform/core/Event.h"
#include "server/auth/AuthClient.h"

namespace Tessaron::Server {

/// Owns the token pair of the typed path, in memory and in the protected storage.
class AuthManager : public Singleton<AuthManager> {
public:
    /// The legacy queue keeps its tokens in the same two entries.
    static constexpr auto AccessTokenKey = "AccessTokenKey";
    static constexpr auto RefreshTokenKey = "RefreshTokenKey";

    /// The token in memory, else the stored one, else a new one by login. Only a 401 tells that it has expired.
    Task<QString> GetAccessToken();
    /// Logs in with the device's user name and password.
    Task<> GetToken();
    /// Renews both tokens, one caller at a time, and logs in afresh when that fails.
    Task<> RefreshToken();

    void SaveToken(const QString& token);
    void SaveRefreshToken(const QString& token);

    /// Raised after a refresh, but not after a login.
    Event<const QString& /*accessToken*/> OnRefreshToken;

private:
    Task<bool> TryRefreshGrant();
    void Save(const AuthData& tokens);

    AuthClient _authClient;
    QString _accessToken;
    QString _refreshToken;
    /// Held by the running refresh, so that it is free again however that task ends.
    std::weak_ptr<const void> _refreshSemaphore;
};

} // namespace Tessaron::Server
