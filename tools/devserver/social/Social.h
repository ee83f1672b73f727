#pragma once

#include "devserver/social/Careers.h"
#include "devserver/social/EventsFeed.h"
#include "devserver/social/Invitations.h"
#include "devserver/social/Rankings.h"

namespace DevServer {

/// The other players and all that ties a player to them: friends, invitations, medals, rankings and the events feed.
class Social : public Topic {
public:
    Social(World& world, Matches& matches);

    Friends friends;
    Invitations invitations;
    Careers careers;
    Rankings rankings;
    EventsFeed eventsFeed;

    void AddRoutes(Router& router) override;
    void Populate() override;
    void Tick() override;
    void Save(Json& state) const override;
    void Load(const Json& state) override;

private:
    World& _world;
    const std::vector<Topic*> _parts{&friends, &invitations, &careers, &rankings, &eventsFeed};
};

} // namespace DevServer
