/*
 * Keeps the two territories and the letters between them as bit sets over cell numbers, and
 * converts them to and from the list of texts that clients use. A move is checked with
 * `CanSelect`, read with `Spell` and carried out with `Take`. Afterwards newly opened cells have
 * no letter until someone calls `SetLetter` for them.
 */
#include "devserver/match/rules/Board.h"

#include <algorithm>
#include <bit>

namespace DevServer {

std::optional<Board> Board::FromState(const std::vector<std::string>& state) {
    if (state.size() != CellOrder.size())
        return std::nullopt;
    // A new board already holds both castles, which is why the loop may skip them.
    Board board;
    for (std::size_t index = 0; index < state.size(); ++index) {
        const int cell = CellOrder[index];
        const Word text = ToWord(state[index]);
        // One bad text rejects the whole list: each must be exactly one letter long, even on a
        // castle cell.
        if (text.size() != 1)
            return std::nullopt;
        if (text == u"0" || CellBit(cell) & (Castle(Side::Red) | Castle(Side::Blue)))
            continue;
        if (text == u"1")
            board._red |= CellBit(cell);
        else if (text == u"2")
            board._blue |= CellBit(cell);
        else
            board.SetLetter(cell, text.front());
    }
    return board;
}

std::vector<std::string> Board::State() const {
    std::vector<std::string> state;
    state.reserve(CellOrder.size());
    for (const int cell : CellOrder) {
        if (_lettered & CellBit(cell))
            state.push_back(ToText(Word(1, LetterAt(cell))));
        else
            state.emplace_back(_red & CellBit(cell) ? "1" : _blue & CellBit(cell) ? "2" : "0");
    }
    return state;
}

void Board::SetLetter(int cell, Letter letter) {
    _letters[static_cast<std::size_t>(cell)] = letter;
    _lettered |= CellBit(cell);
}

bool Board::CanSelect(const std::vector<int>& cells) const {
    // `IsCell` must come first, since `SetOf` shifts by the number and a shift by a negative or
    // too large one is undefined. A repeated cell shrinks the set: 17, 17, 22 gives two bits for
    // three numbers and fails. An empty list passes.
    return std::ranges::all_of(cells, IsCell) && std::popcount(SetOf(cells) & _lettered) == std::ssize(cells);
}

Word Board::Spell(const std::vector<int>& cells) const {
    Word word;
    for (const int cell : cells)
        word += LetterAt(cell);
    return word;
}

void Board::Take(Side side, CellSet cells) {
    CellSet& own = side == Side::Red ? _red : _blue;
    CellSet& rival = side == Side::Red ? _blue : _red;
    // If red holds just 10 and plays 18 and 32, it gains 18, which touches 10, but not 32.
    own = Spread(own, cells);
    // Starting from the castle keeps it with the rival even when touched. Say blue holds 40, 37,
    // 33, 25 and red, on 10, 18, 26, 34, takes 38: 33 is touched and freed, 25 is cut off by that,
    // and blue keeps 40 and 37.
    rival = Spread(Castle(Rival(side)), rival & ~own & ~Around(own));
    // Cells that were taken or no longer touch a territory lose their letter. Their old value
    // stays in `_letters`, so `_lettered` must be asked before `LetterAt` is believed.
    _lettered &= Open();
}

} // namespace DevServer
