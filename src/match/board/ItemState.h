#pragma once

namespace Tessaron::InGame {

/// What a tile shows, as the local player sees it.
enum class ItemState {
    /// The far castle, which the local player attacks.
    Base1,
    Empty,
    /// A free letter.
    Usable,
    /// The local player's cell.
    Obtained,
    /// The rival's cell.
    Lost,
    /// Selected, and joined to the territory of the player on turn.
    Select,
    /// Selected, but not joined to it.
    Useless,
    /// The local player's own, near castle.
    Base2,
};

} // namespace Tessaron::InGame
