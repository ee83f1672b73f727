#pragma once

#include "accounts/UserClient.h"
#include "foundation/core/Singleton.h"

namespace Tessaron::Service::Profile {

/// The signed-in player's record, which every screen reads. Until one is loaded the getters give 0 or the empty text.
class ProfileService : public Singleton<ProfileService> {
public:
    /// The record's id, else that of the device's identity, else 0.
    int UserId() const;

    QString GetDisplayName() const { return Record().display_name; }
    QString GetPhoneNumber() const { return Record().cell_phone; }
    QString GetAvatarName() const { return Record().avatarName; }
    int GetCoins() const { return Record().coins; }
    int GetCups() const { return Record().cups; }
    int GetTotalCups() const { return Record().totalCups; }
    int GetXp() const { return Record().xp; }
    bool IsChangedName() const { return Record().nameChanged; }

    /// Levels start at 1.
    int GetUserLevel() const { return GetUserLevel(GetXp()); }
    int GetUserLevel(int xp) const;
    /// For comparing with the unlock levels of features, which start at 0.
    int GetUserLevelZeroIndex() const { return GetUserLevel() - 1; }

    /// A failure, such as a reply without a record, leaves the loaded one as it is.
    Task<Server::UserInfoDataModel> ReloadCurrentUserData();
    /// Any player's record.
    Task<std::optional<Server::UserInfoDataModel>> GetUserInfo(QString userId) const;
    /// Runs the action once SeasonInfo is stored.
    Task<std::optional<Server::SeasonInfoModel>> GetSeasonInfo(Action action = {});

    /// The seconds since SeasonInfo arrived, by which its remaining times are out of date.
    double SeasonInfoAge() const;

    /// Does not raise OnUserUpdate.
    void UpdateCurrentUser(const Server::UserInfoDataModel& record) { CurrentUserData = record; }

    std::optional<Server::UserInfoDataModel> CurrentUserData;
    std::optional<Server::SeasonInfoModel> SeasonInfo;

    /// Raised after each reload.
    Event<const Server::UserInfoDataModel&> OnUserUpdate;

private:
    const Server::UserInfoDataModel& Record() const;

    Server::UserClient _userClient;
    qint64 _seasonInfoArrival = 0;
};

} // namespace Tessaron::Service::Profile
