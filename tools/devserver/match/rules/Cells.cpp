/*
 * Does the geometry of the hexagonal board on 64-bit sets. A table of neighbours is computed at
 * compile time from column and half-row coordinates, and `Around` reads it. `Spread` and
 * `Distance` in turn repeat `Around` until nothing new is reached or the sets meet.
 */
#include "devserver/match/rules/Cells.h"

#include <algorithm>
#include <bit>

namespace DevServer {
namespace {

constexpr int Magnitude(int value) {
    return value < 0 ? -value : value;
}

/// The cell in column x at half-row y, or no cell when that lies off the board.
constexpr CellSet CellAt(int x, int y) {
    // Cells of one column lie two half-rows apart, so x and y must be both even or both odd.
    if (Magnitude(x) > 3 || Magnitude(x) + Magnitude(y) > 6 || (x + y) % 2 != 0)
        return 0;
    // Adding 5 keeps the dividend positive, because integer division rounds towards zero and would
    // misplace negative columns. For x = 2, y = -4 this is 3 - 2 = 1, and 25 - 16 + 1 gives cell
    // 10.
    const int halfUp = (x + 5) / 2 - 2;
    return CellBit(25 + 4 * y + halfUp);
}

constexpr auto Neighbours = [] {
    std::array<CellSet, HighestCell + 1> table{};
    for (int x = -3; x <= 3; ++x) {
        for (int y = -6; y <= 6; ++y) {
            if (const CellSet cell = CellAt(x, y)) {
                // Neighbours off the board add an empty set, so edge cells simply have fewer: cell
                // 10 gets 6, 14, 15 and 18.
                table[static_cast<std::size_t>(std::countr_zero(cell))] = CellAt(x, y - 2) | CellAt(x, y + 2) |
                                                                          CellAt(x - 1, y - 1) | CellAt(x - 1, y + 1) |
                                                                          CellAt(x + 1, y - 1) | CellAt(x + 1, y + 1);
            }
        }
    }
    return table;
}();

} // namespace

// A range check would not do, as the numbering has gaps: 2, 7 and 11, for example, are no cells.
bool IsCell(int number) {
    return std::ranges::find(CellOrder, number) != CellOrder.end();
}

CellSet SetOf(const std::vector<int>& cells) {
    CellSet set = 0;
    for (const int cell : cells)
        set |= CellBit(cell);
    return set;
}

std::vector<int> ListOf(CellSet cells) {
    std::vector<int> list;
    // `cells & (cells - 1)` clears the lowest bit, so the list comes out in ascending order.
    for (; cells; cells &= cells - 1)
        list.push_back(std::countr_zero(cells));
    return list;
}

CellSet Around(CellSet cells) {
    CellSet touched = 0;
    for (CellSet rest = cells; rest; rest &= rest - 1)
        touched |= Neighbours[static_cast<std::size_t>(std::countr_zero(rest))];
    return touched & ~cells;
}

CellSet Spread(CellSet start, CellSet through) {
    CellSet reached = start;
    // Each round keeps only cells not reached before, so the edge runs empty and the loop ends.
    // `start` itself need not lie in `through`.
    for (CellSet edge = start; edge; reached |= edge)
        edge = Around(edge) & through & ~reached;
    return reached;
}

int Distance(CellSet from, CellSet to) {
    int steps = 0;
    // Grows `from` by one ring per step; overlapping sets are 0 apart, the two castles 6. An empty
    // set would never meet the other and the loop would not end.
    for (; !(from & to); ++steps)
        from |= Around(from);
    return steps;
}

} // namespace DevServer
