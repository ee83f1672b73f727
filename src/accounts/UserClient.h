#pragma once

#include "accounts/UserRecords.h"
#include "server/rest/ApiResponse.h"
#include "server/rest/ApiRoot.h"

namespace Tessaron::Server {

/// The game server's user endpoints. A reply without a body gives none; failures reach the caller unchanged.
class UserClient {
public:
    Task<std::optional<CreateUserDataModel>> CreateUser(const QString& trackingCode, const QString& password) const;

    /// 404 means that no account has the number, 400 that it is not a valid one.
    Task<bool> SendCodeToVerifiedUser(QString phoneNumber) const;
    Task<std::optional<CreateUserDataModel>> GetVerifiedUser(const QString& phoneNumber, const QString& code) const;

    /// 409 means that another account holds the number.
    Task<> RegisterPhoneNumber(const QString& userId, const QString& phoneNumber) const;
    Task<> VerifyPhoneNumber(const QString& userId, const QString& phoneNumber, const QString& code) const;

    Task<std::optional<ApiResponse<UserInfoDataModel>>> GetUserInfo(const QString& userId) const;
    Task<std::optional<SeasonInfoModel>> GetSeasonInfo() const;

private:
    ServiceApi::ApiRoot _server = ServiceApi::ApiRoot::GameServer();
};

} // namespace Tessaron::Server
