#pragma once

#include "devserver/match/rules/MoveFinder.h"

namespace DevServer {

/// Gives every open cell without a letter one, such that `onTurn` can gain ground with an unplayed everyday word.
/// Letters already shown change only when there is no other way.
void Deal(Board& board, Side onTurn, const PlayedWords& played, std::mt19937& random);

} // namespace DevServer
