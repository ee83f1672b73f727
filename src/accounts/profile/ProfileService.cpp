#include "accounts/profile/ProfileService.h"

#include "accounts/identity/UserRegistrationService.h"
#include "platform/Clock.h"
#include "platform/ProtectedStorage.h"
#include "platform/core/Checked.h"
#include "server/config/GameConfigs.h"

namespace Tessaron::Service::Profile {

using Server::SeasonInfoModel;
using Server::UserInfoDataModel;

int ProfileService::UserId() const {
    if (Record().id != 0)
        return Record().id;
    const auto& identity = UserRegistrationService::Instance()->GetUserData();
    return identity ? identity->userId : 0;
}

int ProfileService::GetUserLevel(int xp) const {
    return 1 + GameConfigs::Instance()->GetLevel(xp);
}

namespace {

/// An account that the server gives back whole, as it may to the same device after its files were set aside, brings its
/// number back onto the device, as a restore by that number would have.
void KeepNumberOf(const UserInfoDataModel& record) {
    const auto& identity = UserRegistrationService::Instance()->GetUserData();
    auto& storage = UserRegistrationService::IdentityStorage();
    if (!record.cell_phone.isEmpty() && identity && identity->userId == record.id &&
        !storage.HasKey(UserRegistrationService::PhoneNumberKey))
        storage.SetString(UserRegistrationService::PhoneNumberKey, record.cell_phone);
}

} // namespace

Task<UserInfoDataModel> ProfileService::ReloadCurrentUserData() {
    const auto record = co_await GetUserInfo(QString::number(UserId()));
    CurrentUserData = Required(record, "user record");
    KeepNumberOf(*CurrentUserData);
    OnUserUpdate.Raise(*record);
    co_return Record();
}

Task<std::optional<UserInfoDataModel>> ProfileService::GetUserInfo(QString userId) const {
    const auto reply = co_await _userClient.GetUserInfo(userId);
    co_return reply ? reply->results : std::nullopt;
}

Task<std::optional<SeasonInfoModel>> ProfileService::GetSeasonInfo(Action action) {
    SeasonInfo = co_await _userClient.GetSeasonInfo();
    _seasonInfoArrival = Platform::Clock::Get().Now().toMSecsSinceEpoch();
    if (action)
        action();
    co_return SeasonInfo;
}

double ProfileService::SeasonInfoAge() const {
    return static_cast<double>(Platform::Clock::Get().Now().toMSecsSinceEpoch() - _seasonInfoArrival) / 1000;
}

const UserInfoDataModel& ProfileService::Record() const {
    static const UserInfoDataModel nobody;
    return CurrentUserData ? *CurrentUserData : nobody;
}

} // namespace Tessaron::Service::Profile
