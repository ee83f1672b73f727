#pragma once

#include "accounts/UserClient.h"
#include "foundation/core/Singleton.h"

namespace Platform {
class ProtectedStorage;
}

namespace Tessaron::Service::Profile {

/// The account that this device owns. Nobody types a user name or a password; a phone number only serves to carry
/// the account to another device.
class UserRegistrationService : public Singleton<UserRegistrationService> {
public:
    /// Holds the number to which a one-time code was last sent.
    static constexpr auto PhoneNumberKey = "PhoneNumberKEY";
    static constexpr auto UuidKey = "UUID";

    /// Keeps the uuid, the identity and the phone number out of the preferences: the uuid signs in with the default
    /// password, and a preferences file that cannot be read must not cost the account. An older install's values are
    /// moved here first.
    static Platform::ProtectedStorage& IdentityStorage();
    /// What the identity storage holds under the key, read without moving anything; empty without storage.
    static QString Stored(const char* key);
    /// The keys whose values, wherever they are stored, make an account.
    static QStringList AccountKeys();
    /// Whether the identity can be read where it lives now, before any older install is moved.
    static bool HasStoredIdentity();

    /// None until a device user exists.
    const std::optional<Server::CreateUserDataModel>& GetUserData();
    QString GetUuid() const;
    /// Made on first use and never changed.
    QString GetTrackingCode() const;
    QString GetPassword() const;

    /// First moves an older install onto the current keys. False when the server refuses that.
    Task<bool> UserExists();
    Task<> CreateUser();

    Task<> SendCodeToVerifiedUser(QString phoneNumber) const;
    /// Takes over the account that owns the number. The other services follow at the next start of the main scene.
    Task<> RestoreUser(QString phoneNumber, QString code);

    Task<> RegisterPhoneNumber(QString phoneNumber);
    Task<> VerifyPhoneNumber(QString phoneNumber, QString code);

    /// Also drops the stored tokens, which belong to the previous identity.
    void SaveUserToPreferences(const Server::CreateUserDataModel& identity);

private:
    Task<> MigrateOlderInstall();
    QString UserIdText();

    Server::UserClient _userClient;
    std::optional<Server::CreateUserDataModel> _createUserData;
};

} // namespace Tessaron::Service::Profile
