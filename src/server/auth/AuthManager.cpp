/*
 * Obtains, renews and stores the access and refresh tokens with the help of AuthClient. A
 * request's token comes from memory, then from storage, then from a password login; a renewal
 * tries the refresh grant first and falls back to that same login. Both ways end in Save, which
 * updates storage and memory together. Renewals take turns through a weak pointer that counts as
 * taken while the running task holds its shared one.
 */
#include "server/auth/AuthManager.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "platform/Clock.h"
#include "platform/ProtectedStorage.h"
#include "platform/core/FrameLoop.h"
#include "server/auth/DeviceCredentials.h"

using Platform::Clock;
using Platform::ProtectedStorage;

namespace Tessaron::Server {

namespace {

constexpr auto LoginApiName = "oauth/token";

void ReportLogin(const TextMap& parameters) {
    AnalyticsManager::Instance()->SendEvent(Analytics::NetworkResponse, parameters);
}

} // namespace

Task<QString> AuthManager::GetAccessToken() {
    if (_accessToken.isEmpty()) {
        if (!ProtectedStorage::Get().HasKey(AccessTokenKey))
            co_await GetToken();
        // After a login this reads back what Save has just stored, so a stored token and a new one
        // take the same path.
        _accessToken = ProtectedStorage::Get().GetString(AccessTokenKey);
    }
    co_return _accessToken;
}

Task<> AuthManager::GetToken() {
    try {
        const QDateTime started = Clock::Get().Now();
        const auto& credentials = DeviceCredentials::Get();
        // The reported response time runs until the tokens are saved, not just until the reply
        // arrives.
        Save(co_await _authClient.GetToken(credentials.GetUuid(), credentials.GetPassword()));
        ReportLogin({{Analytics::APIName, LoginApiName},
                     {Analytics::ResponseTime, TextOf(started.msecsTo(Clock::Get().Now()))},
                     {Analytics::ResponseType, "success"},
                     {Analytics::ErrorMsg, ""}});
    } catch (const std::exception& error) {
        ReportLogin({{Analytics::APIName, LoginApiName},
                     {Analytics::ResponseType, "Failed"},
                     {Analytics::ErrorMsg, MessageOf(error)}});
        // The event only reports the failure; the request that needed the token still has to fail.
        throw;
    }
}

Task<> AuthManager::RefreshToken() {
    // Nothing suspends between this check and taking the semaphore below, so of several waiters
    // resumed in one frame the first takes it and the rest wait on. A waiter does not reuse the
    // result it waited for; it then runs a renewal of its own.
    while (!_refreshSemaphore.expired())
        co_await NextFrame();
    // Only the lifetime of this pointer matters, not the bool. It dies with the coroutine, by
    // return or by exception, and that expires the weak pointer.
    const auto held = std::make_shared<bool>();
    _refreshSemaphore = held;

    if (!co_await TryRefreshGrant())
        co_await GetToken();
}

Task<bool> AuthManager::TryRefreshGrant() {
    // After a restart the memory is empty, and the refresh token of an earlier run is taken from
    // storage.
    if (_refreshToken.isEmpty())
        _refreshToken = ProtectedStorage::Get().GetString(RefreshTokenKey);
    try {
        const AuthData tokens = co_await _authClient.RefreshToken(_refreshToken);
        Save(tokens);
        // Raised after Save, so a listener that asks for the token already gets the new one.
        OnRefreshToken.Raise(tokens.access_token);
        co_return true;
    } catch (const std::exception& error) {
        Log::Warning("refresh token encountered error, try to get access token : {Error}", error);
        co_return false;
    }
}

void AuthManager::Save(const AuthData& tokens) {
    SaveToken(tokens.access_token);
    SaveRefreshToken(tokens.refresh_token);
}

void AuthManager::SaveToken(const QString& token) {
    ProtectedStorage::Get().SetString(AccessTokenKey, token);
    _accessToken = token;
}

void AuthManager::SaveRefreshToken(const QString& token) {
    ProtectedStorage::Get().SetString(RefreshTokenKey, token);
    _refreshToken = token;
}

} // namespace Tessaron::Server
