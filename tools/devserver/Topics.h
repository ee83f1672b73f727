/*
 * Holds one instance of each topic over a single shared world and lists them for code that treats
 * them alike. Payments and matches are also handed to the topics that build on them.
 */
#pragma once

#include "devserver/accounts/Phones.h"
#include "devserver/accounts/Profiles.h"
#include "devserver/accounts/SignIn.h"
#include "devserver/challenge/Challenges.h"
#include "devserver/config/Configuration.h"
#include "devserver/core/World.h"
#include "devserver/match/Matches.h"
#include "devserver/match/WordRoutes.h"
#include "devserver/rewards/FreeCoins.h"
#include "devserver/rewards/TrophyRoad.h"
#include "devserver/social/Social.h"
#include "devserver/store/Assets.h"
#include "devserver/store/Payments.h"
#include "devserver/store/Store.h"
#include "devserver/web/Web.h"

namespace DevServer {

/// Everything that the server is made of, wired together.
struct Topics {
    explicit Topics(World& sharedWorld) : world(sharedWorld) {}

    World& world;

    // Declaration order is construction order: payments must precede store, and matches must
    // precede words and social, which receive them.
    SignIn signIn{world};
    Phones phones{world};
    Profiles profiles{world};
    Configuration configuration{world};
    Assets assets{world};
    Payments payments{world};
    Store store{world, payments};
    TrophyRoad trophyRoad{world};
    FreeCoins freeCoins{world};
    Challenges challenges{world};
    Web web;

    Matches matches{world};
    WordRoutes words{world, matches};
    Social social{world, matches};

    // A topic left out of this list gets no routes, ticks or saving from Server. The pointers lead
    // into this object, so they hold only while it stays in place.
    std::vector<Topic*> All() {
        return {&signIn,     &phones,    &profiles,   &configuration, &assets, &payments, &store,
                &trophyRoad, &freeCoins, &challenges, &web,           &social, &matches,  &words};
    }
};

} // namespace DevServer
