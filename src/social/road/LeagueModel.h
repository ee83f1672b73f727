#pragma once

#include "platform/core/Json.h"

/// The keys of a prize record.
namespace Tessaron::Server::LeagueKey {

constexpr auto id = "id";
constexpr auto title = "title";
constexpr auto cupStep = "cupStep";
constexpr auto value = "value";
constexpr auto type = "type";
constexpr auto used = "used";

} // namespace Tessaron::Server::LeagueKey

namespace Tessaron::UI {

/// One prize of the trophy road.
struct LeagueModel {
    enum Type { Coins = 1, Gems, Stars, Cosmetic };

    /// Raises a JsonError for a record that lacks an entry or holds a wrong one.
    static LeagueModel Read(const Json& record);

    int id = 0;
    /// The store code of a cosmetic; "COIN" for coins.
    QString title;
    /// The total cups that unlock it.
    int cupStep = 0;
    int type = 0;
    /// How many coins.
    int value = 0;
    bool used = false;
};

} // namespace Tessaron::UI
