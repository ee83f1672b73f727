#pragma once

#include "platform/core/Service.h"
#include "platform/core/Task.h"

namespace Tessaron::Server {

/// What the configuration needs of the player's profile, which lives above it.
class SignedInPlayer : public ::Service<SignedInPlayer> {
public:
    virtual int Xp() const = 0;
    virtual Task<> LoadSeasonInfo() = 0;
};

} // namespace Tessaron::Server
