/*
 * Runs a match's turns: an accepted word is recorded, takes its cells and passes the turn, and
 * each change of turn or territory is followed by a deal for the side then on turn.
 */
#include "devserver/match/rules/Game.h"

#include "devserver/match/rules/Dealer.h"
#include "devserver/match/words/WordList.h"

namespace DevServer {

Game::Game(std::uint32_t seed) : _random(seed) {
    Deal(_board, OnTurn(), _played, _random);
}

bool Game::Play(const std::vector<int>& cells) {
    const Word word = _board.Spell(cells);
    // The word enters `_played` only if it is valid; a repeat makes `insert` report false.
    const bool accepted = IsValidWord(word) && _played.insert(Plain(word)).second;
    // Must precede `SkipTurn`, which changes what `OnTurn` returns.
    _history.push_back({OnTurn(), word, accepted});
    if (accepted) {
        _board.Take(OnTurn(), SetOf(cells));
        SkipTurn();
    }
    return accepted;
}

void Game::SkipTurn() {
    ++_moveIndex;
    Deal(_board, OnTurn(), _played, _random);
}

bool Game::CanShield() const {
    // Red can shield from move index 2, blue from 3.
    return _moveIndex > 1 && (Around(Castle(OnTurn())) & ~_board.Territory(OnTurn())) != 0;
}

void Game::Shield() {
    _board.Take(OnTurn(), Around(Castle(OnTurn())));
    Deal(_board, OnTurn(), _played, _random);
}

} // namespace DevServer
