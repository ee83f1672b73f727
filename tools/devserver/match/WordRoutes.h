#pragma once

#include "devserver/core/Replies.h"
#include "devserver/core/Topic.h"

namespace DevServer {

class Call;
class Matches;
class World;

/// What players ask about words outside the match socket: the tutorial's word check and idle hint, and reports of
/// words. The tutorial's first request, which resets the experience, is here too.
class WordRoutes : public Topic {
public:
    WordRoutes(World& world, Matches& matches) : _world(world), _matches(matches) {}

    void AddRoutes(Router& router) override;

private:
    Response EnterTutorial(const Call& call);
    Response OptionalHint(const Call& call);
    Response Suggest(const Call& call, const QString& wish);

    World& _world;
    Matches& _matches;
};

} // namespace DevServer
