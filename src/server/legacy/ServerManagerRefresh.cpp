/*
 * Renews the OAuth token pair and stores it. Both ways in lead to RefreshToken, which repeats
 * RequestTokens until a reply holds an access token, the server answers 400 or too many failures
 * have piled up. Failures are counted in the member loginCounter and not in the loop, so the count
 * carries over between calls; a success sets it back to 0.
 */
#include "server/legacy/ServerManager.h"

#include "foundation/log/Log.h"
#include "platform/ProtectedStorage.h"
#include "server/ServerUtilities.h"
#include "server/auth/AuthData.h"
#include "server/auth/AuthManager.h"
#include "server/legacy/ResponseData.h"
#include "server/rest/HttpStatus.h"
#include "server/settings/DeploymentSettings.h"
#include "server/settings/URLManager.h"

#include <QScopeGuard>

namespace Tessaron::Server {

namespace {

constexpr int MaxRefreshFailures = 3;

/// None unless the reply really holds a token, so that a garbled one cannot wipe the stored pair.
std::optional<LoginStructures> ReadTokens(const ResponseData& response) {
    if (response.responseType != Platform::HttpResult::Success)
        return std::nullopt;
    try {
        const auto tokens = ParseJson<LoginStructures>(response.text);
        return tokens.access_token.isEmpty() ? std::nullopt : std::optional(tokens);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace

// The outcome is reported through the two actions alone. Unlike RefreshWhileQueuesWait, this does
// not raise RefreshingToken.
void ServerManager::CommandRefreshToken(Action doneAction, Action failAction) {
    Run(RefreshToken(std::move(doneAction), std::move(failAction)));
}

Task<> ServerManager::RefreshWhileQueuesWait() {
    RefreshingToken = true;
    // Clears the flag however the coroutine ends, also when the refresh throws.
    const auto release = qScopeGuard([this] { RefreshingToken = false; });
    co_await RefreshToken({}, {});
}

Task<> ServerManager::RefreshToken(Action doneAction, Action failAction) {
    for (bool again = true; again;) {
        timeOutCounter = 0;
        const ResponseData response = co_await RequestTokens();
        if (const auto tokens = ReadTokens(response)) {
            loginCounter = 0;
            // Both tokens are stored before the event and doneAction run, so code that these start
            // finds the new pair in storage.
            Platform::ProtectedStorage::Get().SetString(AuthManager::AccessTokenKey, tokens->access_token);
            Platform::ProtectedStorage::Get().SetString(AuthManager::RefreshTokenKey, tokens->refresh_token);
            OnRefreshToken.Raise(tokens->access_token);
            if (doneAction)
                doneAction();
            co_return;
        }
        // A 400 ends the loop at once, since repeating a refused refresh token gains nothing. With
        // loginCounter at 0 and changed only here, other failures raise it to 1, 2, 3 and 4; the
        // fourth starts the connection test, and a fifth failed pass ends the loop. A given
        // failAction runs after each failed pass.
        again = response.responseCode != HttpStatus::BadRequest && loginCounter <= MaxRefreshFailures;
        if (again && ++loginCounter > MaxRefreshFailures)
            TestConnection(ShowNetworkError);
        if (failAction)
            failAction();
    }
}

Task<ResponseData> ServerManager::RequestTokens() {
    const auto& settings = DeploymentSettings::Get();
    // Read anew for each attempt, so every pass sends the refresh token that was stored last.
    const QString refreshToken = Platform::ProtectedStorage::Get().GetString(AuthManager::RefreshTokenKey);
    Platform::HttpRequest request{
        .method = "POST",
        .url = Managers::URLTools::URLManager::Instance()->url.baseUrl + "/oauth/token",
        .headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                    {"authorization", ServerUtilities::ConvertToBase64(settings.clientId, settings.clientSecret)}},
        .body =
            ServerUtilities::UrlEncode({{"grant_type", "refresh_token"}, {"refresh_token", refreshToken}}).toUtf8()};

    const ResponseData response = co_await ResponseData::Exchange("oauth/token/refresh", std::move(request));
    response.SendAnalytics();
    Log::Debug("name : {0}  |  time: {1}  | {2}", response.name, response.time, response.responseCode);
    co_return response;
}

} // namespace Tessaron::Server
