#pragma once

#include "platform/core/JsonRecord.h"

namespace Tessaron::Server {

/// The identity of a device's account; `uuid` is its user name.
struct CreateUserDataModel {
    int userId = 0;
    QString uuid;
    JSON_FIELDS(userId, uuid)
};

/// Any player, as the info endpoint describes them.
struct UserInfoDataModel {
    /// 0 names no user.
    int id = 0;
    QString avatarName;
    /// Of the running season.
    int cups = 0;
    int totalCups = 0;
    int xp = 0;
    int coins = 0;
    /// Only the first change of name is free.
    bool nameChanged = false;
    bool logEnabled = false;
    QString display_name;
    QString cell_phone;
    JSON_FIELDS(id, avatarName, cups, totalCups, xp, coins, nameChanged, logEnabled, display_name, cell_phone)
};

/// The player's season and daily prize. Times are in milliseconds.
struct SeasonInfoModel {
    int endSeasonRemainingTime = 0;
    /// 0 when the prize can be claimed now.
    int dailyPrizeRemainingTime = 0;
    std::vector<int> dailyPrizeSteps;
    /// The step that the next claim pays.
    int currentStep = 0;
    JSON_FIELDS(endSeasonRemainingTime, dailyPrizeRemainingTime, dailyPrizeSteps, currentStep)
};

} // namespace Tessaron::Server

namespace Server::API_s::CommonData {

/// The player as the reply to an avatar change describes them.
struct UserDataModel : Tessaron::Server::UserInfoDataModel {
    std::optional<qint64> lastPrizeTimestamp;
    int avatar_id = 0;
    JSON_FIELDS_AFTER(UserInfoDataModel, lastPrizeTimestamp, avatar_id)
};

} // namespace Server::API_s::CommonData
