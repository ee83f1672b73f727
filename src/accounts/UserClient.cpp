/*
 * Turns each account operation into one request to the game server and parses the reply into a
 * record. The calls that create an account, or find one by phone number, pass Auth::None. The
 * others leave that argument at its default, because they act for a player. Nothing is caught
 * here.
 */
#include "accounts/UserClient.h"

using ServiceApi::Auth;

namespace Tessaron::Server {

Task<std::optional<CreateUserDataModel>> UserClient::CreateUser(const QString& trackingCode,
                                                                const QString& password) const {
    return _server.Post("/api/users", {{"trackingCode", trackingCode}, {"password", password}}, Auth::None)
        .Send<CreateUserDataModel>();
}

// The result is true whenever there is one, since a refusal arrives as an exception; callers must
// catch rather than test. The number is taken by value so that it lives in the coroutine across
// the wait.
Task<bool> UserClient::SendCodeToVerifiedUser(QString phoneNumber) const {
    co_await _server.Post("/api/users/send-code-to-verified-user", {{"phoneNumber", phoneNumber}}, Auth::None)
        .Send<QString>();
    co_return true;
}

Task<std::optional<CreateUserDataModel>> UserClient::GetVerifiedUser(const QString& phoneNumber,
                                                                     const QString& code) const {
    return _server.Request(ServiceApi::HttpMethod::GET, "/api/users/verified-user", Auth::None)
        .AddQuery("phoneNumber", phoneNumber)
        .AddQuery("code", code)
        .Send<CreateUserDataModel>();
}

Task<> UserClient::RegisterPhoneNumber(const QString& userId, const QString& phoneNumber) const {
    return _server.Post("/api/users/" + userId + "/register-phone-number", {{"phoneNumber", phoneNumber}}).Send();
}

Task<> UserClient::VerifyPhoneNumber(const QString& userId, const QString& phoneNumber, const QString& code) const {
    return _server.Post("/api/users/" + userId + "/verify-phone-number", {{"phoneNumber", phoneNumber}, {"code", code}})
        .Send();
}

Task<std::optional<ApiResponse<UserInfoDataModel>>> UserClient::GetUserInfo(const QString& userId) const {
    return _server.Post("/api/user/info", {{"id", userId}}).Send<ApiResponse<UserInfoDataModel>>();
}

// Unwraps the envelope that GetUserInfo leaves to its caller. A reply without a body and an
// envelope without results both end as none.
Task<std::optional<SeasonInfoModel>> UserClient::GetSeasonInfo() const {
    const auto reply = co_await _server.Post("/api/user/me/season-info").Send<ApiResponse<SeasonInfoModel>>();
    co_return reply ? reply->results : std::nullopt;
}

} // namespace Tessaron::Server
