#pragma once

#include "devserver/match/rules/Board.h"

#include <set>

namespace DevServer {

/// The words of a match so far, in their `Plain` spelling.
using PlayedWords = std::set<Word>;

struct Move {
    Word word;
    std::vector<int> cells;
    int gained = 0;
    /// Ground won and taken from the rival; a winning move is worth more than any other.
    int value = 0;
    bool wins = false;
};

/// Every unplayed everyday word that gains ground for `side`, each on its best cells, the best move first.
std::vector<Move> FindMoves(const Board& board, Side side, const PlayedWords& played);

/// The unplayed everyday words that the board's letters spell.
std::vector<const Word*> SpellableWords(const Board& board, const PlayedWords& played);

} // namespace DevServer
