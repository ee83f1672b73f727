#pragma once

#include "platform/Http.h"
#include "server/auth/AuthData.h"

namespace Tessaron::Server {

/// The two grants of the game server's OAuth2 token endpoint. It stores nothing and never tries twice.
class AuthClient {
public:
    AuthClient();

    Task<AuthData> GetToken(QString uuid, QString password) const;
    Task<AuthData> RefreshToken(QString refreshToken) const;

    /// The two halves of a refresh, for the legacy queue, which has its own rules for failures.
    Platform::HttpRequest RefreshRequest(const QString& refreshToken) const;
    /// Raises a JsonError unless the text holds an access token.
    static AuthData ReadTokens(const QString& replyText);

private:
    Platform::HttpRequest Grant(const TextMap& form) const;

    QString _baseUrl;
};

} // namespace Tessaron::Server
