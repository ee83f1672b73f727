#pragma once

#include "platform/core/Json.h"

class GameConfigs;
class LeagueRefrences;
class Profile;
class StoreVariables;

/// The data that outlives scenes. The app fills the pointers when it starts.
struct DataBase {
    ::Profile* Profile = nullptr;
    ::GameConfigs* GameConfigs = nullptr;
    ::LeagueRefrences* LeagueRefrences = nullptr;
    StoreVariables* storeVariables = nullptr;

    /// The owned cosmetics as JSON, for analytics.
    QString GetUnlockItemList() const;
    /// The two tables as one JSON text, for analytics.
    QString GetStats(const Json& statistics, const Json& medals) const;
};
