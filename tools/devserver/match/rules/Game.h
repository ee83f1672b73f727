#pragma once

#include "devserver/match/rules/MoveFinder.h"

namespace DevServer {

struct Attempt {
    Side side = Side::Red;
    Word word;
    bool accepted = false;
};

/// The rules of one match without clocks, players or prices. Red begins.
class Game {
public:
    explicit Game(std::uint32_t seed);

    const Board& CurrentBoard() const { return _board; }
    Side OnTurn() const { return _moveIndex % 2 == 0 ? Side::Red : Side::Blue; }
    int MoveIndex() const { return _moveIndex; }
    const std::vector<Attempt>& History() const { return _history; }
    const PlayedWords& Played() const { return _played; }
    std::vector<Move> Moves(Side side) const { return FindMoves(_board, side, _played); }

    /// Plays the word on cells that `Board::CanSelect` allows. A refused word keeps the turn.
    bool Play(const std::vector<int>& cells);
    void SkipTurn();

    bool CanShield() const;
    /// Takes the cells in front of the castle of the side on turn, which keeps the turn.
    void Shield();

private:
    Board _board;
    int _moveIndex = 0;
    PlayedWords _played;
    std::vector<Attempt> _history;
    std::mt19937 _random;
};

} // namespace DevServer
