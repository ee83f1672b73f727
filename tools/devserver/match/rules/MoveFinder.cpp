/*
 * Finds the moves a side can make with common words. `SpellableWords` narrows the word list to
 * unplayed words that the letters on the board can form. For each of them `Placer` tries all
 * placements on a copy of the board and keeps the most valuable, and `FindMoves` returns those
 * that gain ground, best first.
 */
#include "devserver/match/rules/MoveFinder.h"

#include "devserver/match/words/CommonWords.h"

#include <algorithm>
#include <bit>

namespace DevServer {
namespace {

// Outweighs everything else: gained and freed cells are at most 37 each, and the steps add little
// more.
constexpr int WinValue = 1000;
constexpr int StepValue = 3;

/// Tries every way to lay one word on the board and keeps the best.
class Placer {
public:
    Placer(const Board& board, Side side)
        : _board(board), _side(side), _lettered(ListOf(board.Lettered())), _lead(Lead(board)) {}

    Move Best(const Word& word) {
        _best = {.word = word, .cells = {}};
        Extend(0);
        return _best;
    }

private:
    /// How many steps nearer to the other's castle the side is than its rival.
    int Lead(const Board& board) const {
        // At the start both distances are 6 and the lead is 0. Once red holds 18 it is 5 steps
        // from blue's castle, and its lead is 1.
        return Distance(Castle(_side), board.Territory(Rival(_side))) -
               Distance(Castle(Rival(_side)), board.Territory(_side));
    }

    void Extend(CellSet used) {
        if (_cells.size() == _best.word.size()) {
            Judge(used);
            return;
        }
        const Letter next = _best.word[_cells.size()];
        // Backtracking: `_cells` holds the choices for the letters so far and is restored after
        // each try, so it is empty again when the next word begins.
        for (const int cell : _lettered) {
            if (_board.LetterAt(cell) != next || used & CellBit(cell))
                continue;
            _cells.push_back(cell);
            Extend(used | CellBit(cell));
            _cells.pop_back();
        }
    }

    void Judge(CellSet used) {
        Board after = _board;
        after.Take(_side, used);
        // Cells that are not joined to the territory do not count. Red opening with 18 alone gains
        // 1, frees none and leads by one step: 1 + 0 + 3 * 1 = 4.
        const int gained = std::popcount(after.Territory(_side) & used);
        const int freed = std::popcount(_board.Territory(Rival(_side)) & ~after.Territory(Rival(_side)));
        const bool wins = after.HasWon(_side);
        const int value = gained + freed + StepValue * (Lead(after) - _lead) + (wins ? WinValue : 0);
        // On equal value the placement found first stays.
        if (value > _best.value)
            _best = {_best.word, _cells, gained, value, wins};
    }

    const Board& _board;
    // Must stay declared before `_lead`: members are initialised in this order, and `Lead` reads
    // `_side`.
    Side _side;
    std::vector<int> _lettered;
    int _lead;
    std::vector<int> _cells;
    Move _best;
};

bool CanSpell(const Word& word, Word letters) {
    for (const Letter letter : word) {
        const std::size_t at = letters.find(letter);
        if (at == Word::npos)
            return false;
        // Blanks the used letter in the local copy, so a word with two o's needs two cells showing
        // one.
        letters[at] = u' ';
    }
    return true;
}

} // namespace

std::vector<const Word*> SpellableWords(const Board& board, const PlayedWords& played) {
    const Word letters = board.Spell(ListOf(board.Lettered()));
    const LetterSet missing = ~LettersOf(letters);
    std::vector<const Word*> words;
    for (const CommonWord& word : CommonWords()) {
        // The set test is a quick first sieve that ignores how often a letter occurs; `CanSpell`
        // then counts. The results point into the common word list and are not copies.
        if (!(word.letters & missing) && CanSpell(word.text, letters) && !played.contains(Plain(word.text)))
            words.push_back(&word.text);
    }
    return words;
}

std::vector<Move> FindMoves(const Board& board, Side side, const PlayedWords& played) {
    Placer placer(board, side);
    std::vector<Move> moves;
    for (const Word* word : SpellableWords(board, played)) {
        if (Move move = placer.Best(*word); move.gained > 0)
            moves.push_back(std::move(move));
    }
    // Stable, so words of equal value keep the order of the word list and the result is
    // reproducible.
    std::ranges::stable_sort(moves, std::greater{}, &Move::value);
    return moves;
}

} // namespace DevServer
