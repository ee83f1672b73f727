/*
 * Builds the password and refresh requests for the OAuth2 token endpoint, sends them and turns the
 * replies into token records. Both grants share one form-encoded POST, and a successful reply to
 * either must yield a non-empty access token. Failures leave as exceptions: a refused login as a
 * REST client exception marked as unanswered, a refused refresh as a type chosen by its status.
 * Keeping the tokens and falling back from one grant to the other is left to the caller.
 */
#include "server/auth/AuthClient.h"

#include "foundation/log/Log.h"
#include "platform/Device.h"
#include "server/Redaction.h"
#include "server/ServerUtilities.h"
#include "server/errors/RestClientException.h"
#include "server/rest/HttpStatus.h"
#include "server/settings/DeploymentSettings.h"
#include "server/settings/URLManager.h"

using Platform::Http;
using Platform::HttpRequest;
using Platform::HttpResponse;

namespace Tessaron::Server {

namespace {

constexpr double TimeoutSeconds = 20;

/// The error surfaces in whichever request needed the token, whose caller must not take it for that service's answer.
[[noreturn]] void RefuseSignIn(const HttpResponse& response) {
    try {
        ServiceApi::ThrowRestClientException(response.status, response.Text());
    } catch (ServiceApi::Exceptions::RestClientException& error) {
        // The exception is caught by reference, so the bare throw passes on this same object, with
        // its type kept and the mark set.
        error.unanswered = true;
        throw;
    }
}

} // namespace

// The base URL is copied once, so a later change of the URL manager's value does not reach a
// client that already exists.
AuthClient::AuthClient() : _baseUrl(Managers::URLTools::URLManager::Instance()->url.baseUrl) {}

Task<AuthData> AuthClient::GetToken(QString uuid, QString password) const {
    const auto& device = Platform::Device::Get();
    const HttpRequest request = Grant({
        {"grant_type", "password"},
        {"username", uuid},
        {"password", password},
        {"app-version", device.AppVersion()},
        {"device-model", device.Model() + '/' + device.Name()},
    });
    Log::Information("Version: {Version} | Device Model: {Model} | Device Name: {Name}", device.AppVersion(),
                     device.Model(), device.Name());

    const HttpResponse response = co_await Http::Get().Send(request);
    if (!response.IsSuccess()) {
        Log::Warning("Error: {Error} | Response Code: {StatusCode}", response.error, response.status);
        // This call does not return, so the lines below see successful replies only.
        RefuseSignIn(response);
    }
    const AuthData tokens = ReadTokens(response.Text());
    Log::Information("Token retrieved successfully.");
    co_return tokens;
}

Task<AuthData> AuthClient::RefreshToken(QString refreshToken) const {
    const HttpResponse response = co_await Http::Get().Send(RefreshRequest(refreshToken));
    // Only 200 counts as success here; another 2xx status ends in the default branch as an
    // unexpected response.
    switch (response.status) {
    case HttpStatus::Ok: {
        const AuthData tokens = ReadTokens(response.Text());
        Log::Information("Token refreshed successfully.");
        co_return tokens;
    }
    case HttpStatus::Unauthorized:
        Log::Warning("Unauthorized access on RefreshToken.");
        // The problem text from the body travels with the exception. AuthManager does not tell
        // this case from the other failures: each of them leads it to a password login.
        throw ServiceApi::Exceptions::UnauthorizedException(ServiceApi::ExtractProblem(response.Text()));
    case HttpStatus::InternalServerError:
        Log::Warning(Redact(response.Text()));
        throw Error("Server error occurred.");
    case HttpStatus::ServiceUnavailable:
        Log::Warning("Authorization Service is unavailable.");
        throw Exceptions::ServiceUnavailableException();
    default:
        throw ServiceApi::UnexpectedResponse(response.status);
    }
}

HttpRequest AuthClient::RefreshRequest(const QString& refreshToken) const {
    return Grant({{"grant_type", "refresh_token"}, {"refresh_token", refreshToken}});
}

AuthData AuthClient::ReadTokens(const QString& replyText) {
    // Text that does not parse is replaced by a default Json, so it too ends as a JsonError and
    // not as a separate kind of failure.
    const auto tokens = FromJson<AuthData>(Json::TryParse(replyText).value_or(Json()));
    // The access token is the only field checked; an empty refresh token or an expires_in of 0
    // passes.
    if (tokens.access_token.isEmpty())
        throw JsonError("The reply holds no access token");
    return tokens;
}

// The form says which grant is wanted and for whom, while the Authorization header identifies the
// app by its client id and secret. The settings are read afresh for each request.
HttpRequest AuthClient::Grant(const TextMap& form) const {
    const auto& settings = DeploymentSettings::Get();
    return {
        .method = "POST",
        .url = _baseUrl + "/oauth/token",
        .headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                    {"Authorization", ServerUtilities::ConvertToBase64(settings.clientId, settings.clientSecret)}},
        .body = ServerUtilities::UrlEncode(form).toUtf8(),
        .timeout = TimeoutSeconds,
        .validator = ServerUtilities::AcceptAllCertificatesSignedWithASpecificKeyPublicKey(),
    };
}

} // namespace Tessaron::Server
