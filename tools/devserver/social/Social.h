#pragma once

#include "devserver/core/Topic.h"

namespace DevServer {

class World;

/// Friends, rankings, medals and the events feed.
class Social : public Topic {
public:
    explicit Social(World& /*world*/) {}

    void AddRoutes(Router& /*router*/) override {}
};

} // namespace DevServer
