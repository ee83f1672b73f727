#pragma once

#include "platform/core/JsonRecord.h"

namespace Tessaron::Server {

/// The reply of the token endpoint.
struct AuthData {
    QString access_token;
    QString token_type;
    QString refresh_token;
    int expires_in = 0;
    QString scope;
    QString jti;
    JSON_FIELDS(access_token, token_type, refresh_token, expires_in, scope, jti)
};

using LoginStructures = AuthData;

} // namespace Tessaron::Server
