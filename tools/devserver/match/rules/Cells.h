#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace DevServer {

/// A set of cells: bit n stands for cell number n.
using CellSet = std::uint64_t;

constexpr int HighestCell = 49;

/// The cell numbers in the order of `clientState`: the centre, then ring by ring.
constexpr std::array<int, 37> CellOrder{25, 17, 22, 30, 33, 29, 21, 13, 9,  14, 18, 26, 34, 38, 41, 37, 32, 24, 16,
                                        8,  5,  1,  6,  10, 15, 23, 31, 39, 42, 46, 49, 45, 40, 36, 28, 20, 12};

enum class Side { Red, Blue };

constexpr Side Rival(Side side) {
    return side == Side::Red ? Side::Blue : Side::Red;
}

constexpr CellSet CellBit(int cell) {
    return CellSet{1} << cell;
}

constexpr CellSet Castle(Side side) {
    return CellBit(side == Side::Red ? 10 : 40);
}

bool IsCell(int number);
CellSet SetOf(const std::vector<int>& cells);
std::vector<int> ListOf(CellSet cells);

/// The cells that touch one of `cells` and are not among them.
CellSet Around(CellSet cells);

/// `start` and every cell of `through` that a path within `through` joins to it.
CellSet Spread(CellSet start, CellSet through);

/// The fewest steps from a cell of `from` to a cell of `to`; neither may be empty.
int Distance(CellSet from, CellSet to);

} // namespace DevServer
