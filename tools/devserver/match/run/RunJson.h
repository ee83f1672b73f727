#pragma once

#include "devserver/core/Json.h"

namespace DevServer {

class Match;
class World;

/// The game run as the client reads it.
Json RunJson(const Match& match, World& world, bool withHistory = false);

} // namespace DevServer
