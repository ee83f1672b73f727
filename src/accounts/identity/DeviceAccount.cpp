/*
 * Answers questions about the player by passing them on to two services. The registration service
 * supplies the uuid, password and stored number, and the profile service supplies the user data
 * and season. Each call looks its service up again, so no pointer is kept to one that has been
 * replaced.
 */
#include "accounts/identity/DeviceAccount.h"

#include "accounts/identity/UserRegistrationService.h"
#include "accounts/profile/ProfileService.h"
#include "server/Redaction.h"

using Tessaron::Service::Profile::ProfileService;
using Tessaron::Service::Profile::UserRegistrationService;

namespace Tessaron {

QString DeviceAccount::GetUuid() const {
    return UserRegistrationService::Instance()->GetUuid();
}

// Not a pure read: on first use the registration service stores the default password and then
// returns it.
QString DeviceAccount::GetPassword() const {
    return UserRegistrationService::Instance()->GetPassword();
}

// Unlike GetUuid, this needs no service instance and moves no older install's values. It is empty
// when there is no storage.
QString DeviceAccount::StoredUuid() const {
    return UserRegistrationService::Stored(UserRegistrationService::UuidKey);
}

QString DeviceAccount::Apply(const QString& line) const {
    return Server::MaskOwn(line);
}

QString DeviceAccount::StoredPhoneNumber() const {
    return UserRegistrationService::Stored(UserRegistrationService::PhoneNumberKey);
}

// Looks at the profile in memory, not at the stored identity, so a device with a stored uuid can
// still answer false.
bool DeviceAccount::HasUser() const {
    return ProfileService::Instance()->CurrentUserData.has_value();
}

qint64 DeviceAccount::UserId() const {
    return ProfileService::Instance()->UserId();
}

QString DeviceAccount::DisplayName() const {
    return ProfileService::Instance()->GetDisplayName();
}

QString DeviceAccount::PhoneNumber() const {
    return ProfileService::Instance()->GetPhoneNumber();
}

int DeviceAccount::TotalCups() const {
    return ProfileService::Instance()->GetTotalCups();
}

int DeviceAccount::Level() const {
    return ProfileService::Instance()->GetUserLevel();
}

int DeviceAccount::Coins() const {
    return ProfileService::Instance()->GetCoins();
}

int DeviceAccount::Xp() const {
    return ProfileService::Instance()->GetXp();
}

Task<> DeviceAccount::LoadSeasonInfo() {
    co_await ProfileService::Instance()->GetSeasonInfo();
}

} // namespace Tessaron
