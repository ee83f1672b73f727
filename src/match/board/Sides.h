#pragma once

/// Who is who, in a match or in the tutorial. Side 0 is red, holds the cells marked "1", and is the tutorial's player.
namespace Tessaron::InGame::Sides {

int MyIndex();
/// Raises an Error while nobody has the turn.
int WhosTurn();

inline bool IsMyTurn() {
    return WhosTurn() == MyIndex();
}

} // namespace Tessaron::InGame::Sides
