#include "devserver/match/rules/Strategy.h"

#include <algorithm>

namespace DevServer {
namespace {

/// The casual player takes the first word it sees, and compares it with a second on one turn in so many.
constexpr unsigned SecondLookOdds = 4;
/// The gentle player chooses among this share of the moves, from the weakest up.
constexpr std::size_t GentleShare = 4;

} // namespace

std::optional<Move> ChooseMove(const Game& game, Skill skill, std::mt19937& random) {
    std::vector<Move> moves = game.Moves(game.OnTurn());
    if (skill == Skill::Passive || skill == Skill::Gentle)
        std::erase_if(moves, [](const Move& move) { return move.wins; });
    if (moves.empty())
        return std::nullopt;

    switch (skill) {
    case Skill::Absent:
        break;
    case Skill::Passive:
        return moves.back();
    case Skill::Gentle:
        return moves[moves.size() - 1 - random() % (1 + moves.size() / GentleShare)];
    case Skill::Casual: {
        const std::size_t first = random() % moves.size();
        const std::size_t second = random() % SecondLookOdds == 0 ? random() % moves.size() : first;
        return moves[std::min(first, second)];
    }
    case Skill::Strong:
        return moves.front();
    }
    return std::nullopt;
}

} // namespace DevServer
