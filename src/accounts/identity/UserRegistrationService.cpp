#include "accounts/identity/UserRegistrationService.h"

#include "platform/Crypto.h"
#include "platform/Preferences.h"
#include "platform/ProtectedStorage.h"
#include "platform/core/Checked.h"
#include "server/auth/AuthManager.h"
#include "server/settings/DeploymentSettings.h"

using Platform::Preferences;
using Platform::ProtectedStorage;
using ServiceApi::Exceptions::HttpClientErrorException;
using ServiceApi::Exceptions::RestClientException;

namespace Tessaron::Service::Profile {

using Server::CreateUserDataModel;

namespace {

constexpr auto USER_UNIQUE_TRACKING_CODE = "GUID";
constexpr auto USER_PASSWORD_KEY = "PASSWORD";
constexpr auto UUID = UserRegistrationService::UuidKey;
constexpr auto USER_DATA = "USER_DATA";
/// Set once the server has refused to carry the stored number's account over with the device password.
constexpr auto CARRY_OVER_REFUSED = "CARRY_OVER_REFUSED";

const QString& DefaultPassword() {
    return Server::DeploymentSettings::Get().defaultPassword;
}

/// Older installs kept it among the preferences, in the clear. It leaves them only once it is safe on disk, or a full
/// disk and a restart would lose it.
void MoveFromPreferences(const QString& key) {
    auto& preferences = Preferences::Get();
    if (!preferences.HasKey(key))
        return;
    auto& secrets = ProtectedStorage::Get();
    if (secrets.SetString(key, secrets.HasKey(key) ? secrets.GetString(key) : preferences.GetString(key)))
        preferences.DeleteKey(key);
    else
        Log::Warning("{Key} stays among the preferences until it can be stored safely", key);
}

/// Storing an identity that nobody can sign in with would lock the device out for good.
CreateUserDataModel Usable(const std::optional<CreateUserDataModel>& identity) {
    if (!identity || identity->uuid.isEmpty())
        throw Error("The reply names no user");
    return *identity;
}

} // namespace

QStringList UserRegistrationService::AccountKeys() {
    return {UUID, USER_DATA, PhoneNumberKey};
}

bool UserRegistrationService::HasStoredIdentity() {
    return ProtectedStorage::Get().HasKey(USER_DATA);
}

ProtectedStorage& UserRegistrationService::IdentityStorage() {
    for (const char* key : {UUID, USER_DATA, PhoneNumberKey})
        MoveFromPreferences(key);
    return ProtectedStorage::Get();
}

QString UserRegistrationService::Stored(const char* key) {
    const auto* storage = ProtectedStorage::Find();
    return storage ? storage->GetString(key) : QString();
}

const std::optional<CreateUserDataModel>& UserRegistrationService::GetUserData() {
    if (!_createUserData && IdentityStorage().HasKey(USER_DATA))
        _createUserData = ParseJson<CreateUserDataModel>(IdentityStorage().GetString(USER_DATA));
    return _createUserData;
}

QString UserRegistrationService::GetUuid() const {
    return IdentityStorage().GetString(UUID);
}

QString UserRegistrationService::GetTrackingCode() const {
    auto& preferences = Preferences::Get();
    if (!preferences.HasKey(USER_UNIQUE_TRACKING_CODE))
        preferences.SetString(USER_UNIQUE_TRACKING_CODE, Platform::Crypto::NewGuid());
    return preferences.GetString(USER_UNIQUE_TRACKING_CODE);
}

QString UserRegistrationService::GetPassword() const {
    auto& secrets = ProtectedStorage::Get();
    MoveFromPreferences(USER_PASSWORD_KEY);
    if (!secrets.HasKey(USER_PASSWORD_KEY))
        secrets.SetString(USER_PASSWORD_KEY, DefaultPassword());
    return secrets.GetString(USER_PASSWORD_KEY);
}

Task<bool> UserRegistrationService::UserExists() {
    try {
        if (!IdentityStorage().HasKey(USER_DATA))
            co_await MigrateOlderInstall();
    } catch (const HttpClientErrorException& error) {
        // One that the server asks to send later is no refusal: the start must try again, not forget the account.
        if (error.unanswered)
            throw;
        // A new player who asked for a restore code and then restarted looks like an older install, but is none.
        co_return false;
    }
    co_return IdentityStorage().HasKey(USER_DATA);
}

Task<> UserRegistrationService::MigrateOlderInstall() {
    if (IdentityStorage().HasKey(PhoneNumberKey)) {
        // The server counts every refusal as a wrong code for that number.
        if (Preferences::Get().HasKey(CARRY_OVER_REFUSED))
            co_return;
        try {
            co_await RestoreUser(IdentityStorage().GetString(PhoneNumberKey), GetPassword());
        } catch (const HttpClientErrorException& error) {
            if (!error.unanswered)
                Preferences::Get().SetInt(CARRY_OVER_REFUSED, 1);
            throw;
        }
        ProtectedStorage::Get().SetString(USER_PASSWORD_KEY, DefaultPassword());
    } else if (IdentityStorage().HasKey(UUID)) {
        co_await CreateUser();
    }
}

Task<> UserRegistrationService::CreateUser() {
    try {
        const auto identity = Usable(co_await _userClient.CreateUser(GetTrackingCode(), GetPassword()));
        SaveUserToPreferences(identity);
        Log::Information("User has been created with Id: {UserId}", identity.userId);
    } catch (const RestClientException& error) {
        Log::Error("create user error: {Error}", error);
        throw;
    }
}

Task<> UserRegistrationService::SendCodeToVerifiedUser(QString phoneNumber) const {
    try {
        co_await _userClient.SendCodeToVerifiedUser(phoneNumber);
    } catch (const RestClientException& error) {
        Log::Error("Error while sending verification code: {Error}", error);
        throw;
    }
}

Task<> UserRegistrationService::RestoreUser(QString phoneNumber, QString code) {
    try {
        SaveUserToPreferences(Usable(co_await _userClient.GetVerifiedUser(phoneNumber, code)));
    } catch (const RestClientException& error) {
        Log::Error("Error while verifying user: {Error}", error);
        throw;
    }
}

Task<> UserRegistrationService::RegisterPhoneNumber(QString phoneNumber) {
    co_await _userClient.RegisterPhoneNumber(UserIdText(), phoneNumber);
}

Task<> UserRegistrationService::VerifyPhoneNumber(QString phoneNumber, QString code) {
    co_await _userClient.VerifyPhoneNumber(UserIdText(), phoneNumber, code);
}

void UserRegistrationService::SaveUserToPreferences(const CreateUserDataModel& identity) {
    _createUserData = identity;
    IdentityStorage().SetString(UUID, identity.uuid);
    IdentityStorage().SetString(USER_DATA, ToJson(identity).Dump());
    ProtectedStorage::Get().DeleteKey(Server::AuthManager::AccessTokenKey);
    ProtectedStorage::Get().DeleteKey(Server::AuthManager::RefreshTokenKey);
}

QString UserRegistrationService::UserIdText() {
    return QString::number(Required(GetUserData(), "device user").userId);
}

} // namespace Tessaron::Service::Profile
