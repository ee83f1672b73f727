/*
 * Joins the social topics into one by passing each call on to its parts in the order of `_parts`.
 */
#include "devserver/social/Social.h"

#include "devserver/social/Inhabitants.h"

namespace DevServer {

// Members are built in the order of their declaration, so friends exists before invitations refers
// to it, and careers before rankings.
Social::Social(World& world, Matches& matches)
    : friends(world, matches), invitations(world, matches, friends), careers(world, matches), rankings(world, careers),
      eventsFeed(world, matches), _world(world) {}

void Social::AddRoutes(Router& router) {
    for (Topic* part : _parts)
        part->AddRoutes(router);
}

void Social::Populate() {
    // Must come first: Rankings ranks these accounts when it is populated.
    AddInhabitants(_world);
    for (Topic* part : _parts)
        part->Populate();
}

void Social::Tick() {
    for (Topic* part : _parts)
        part->Tick();
}

void Social::Save(Json& state) const {
    for (const Topic* part : _parts)
        part->Save(state);
}

void Social::Load(const Json& state) {
    for (Topic* part : _parts)
        part->Load(state);
}

} // namespace DevServer
