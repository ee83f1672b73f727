#pragma once

#include "devserver/match/rules/Cells.h"
#include "devserver/match/words/Letters.h"

#include <optional>

namespace DevServer {

/// Who holds which cells, and the letters between them. A territory includes its castle.
class Board {
public:
    /// Reads one text per cell in `CellOrder`; nothing when the list is no board.
    static std::optional<Board> FromState(const std::vector<std::string>& state);
    /// "1" for red, "2" for blue, "0" for an empty cell, else the letter.
    std::vector<std::string> State() const;

    CellSet Territory(Side side) const { return side == Side::Red ? _red : _blue; }
    /// The free cells that touch a territory: those that must show a letter.
    CellSet Open() const { return Around(_red | _blue); }
    CellSet Lettered() const { return _lettered; }
    Letter LetterAt(int cell) const { return _letters[static_cast<std::size_t>(cell)]; }
    void SetLetter(int cell, Letter letter);

    /// Whether every number names a cell with a letter, and none comes twice.
    bool CanSelect(const std::vector<int>& cells) const;
    Word Spell(const std::vector<int>& cells) const;

    /// Gives `side` those of `cells` that are joined to its territory, and frees the rival's cells that they touch
    /// or cut off. Cells that open by this have no letter yet.
    void Take(Side side, CellSet cells);
    bool HasWon(Side side) const { return (Territory(side) & Around(Castle(Rival(side)))) != 0; }

private:
    CellSet _red = Castle(Side::Red);
    CellSet _blue = Castle(Side::Blue);
    CellSet _lettered = 0;
    std::array<Letter, HighestCell + 1> _letters{};
};

} // namespace DevServer
