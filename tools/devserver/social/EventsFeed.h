#pragma once

#include "devserver/core/Replies.h"
#include "devserver/core/Topic.h"

namespace DevServer {

class Call;
class Matches;

/// Hands a player the open events, again and again until their ids come back in the right list.
class EventsFeed : public Topic {
public:
    explicit EventsFeed(Matches& matches) : _matches(matches) {}

    void AddRoutes(Router& router) override;

private:
    Response Poll(const Call& call);

    Matches& _matches;
};

} // namespace DevServer
