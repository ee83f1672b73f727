#pragma once

#include "devserver/match/Skill.h"
#include "devserver/match/rules/Game.h"

namespace DevServer {

/// The move that a player of this skill makes for the side on turn; none to let the turn run out.
std::optional<Move> ChooseMove(const Game& game, Skill skill, std::mt19937& random);

} // namespace DevServer
