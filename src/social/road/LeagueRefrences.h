#pragma once

#include "platform/core/Lifetime.h"

class LeagueRefrences {
public:
    /// The object that DataBase::LeagueRefrences points at.
    static LeagueRefrences* Instance() { return &PerProcess<LeagueRefrences>(); }

    void LoadFromServer(const Action& /*action*/ = {}) {}
};
