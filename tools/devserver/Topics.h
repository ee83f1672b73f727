#pragma once

#include "devserver/core/World.h"
#include "devserver/match/Matches.h"
#include "devserver/social/Social.h"

namespace DevServer {

/// Everything that the server is made of, wired together.
struct Topics {
    explicit Topics(World& sharedWorld) : world(sharedWorld) {}

    World& world;

    Social social{world};
    Matches matches{world};

    std::vector<Topic*> All() { return {&social, &matches}; }
};

} // namespace DevServer
