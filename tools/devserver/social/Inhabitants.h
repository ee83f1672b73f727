#pragma once

namespace DevServer {

class World;
struct Account;

/// Adds the made-up players who fill the rankings, accept every friend request and stand in as practice opponents.
void AddInhabitants(World& world);

/// Season cups that suit an inhabitant's standing.
int DrawSeasonCups(World& world, const Account& inhabitant);

} // namespace DevServer
