#pragma once

#include <QPointF>

#include <array>
#include <vector>

/// The board's 37 cells. The server numbers them in a 7 × 7 grid, and the client in rings around the centre. A model
/// index is also a place on the screen, where the blue player sees that cell; the red player sees it half a turn away.
///
///         server numbers                  model indices
///          1   6  10  15                  21  22  23  24
///        5   9  14  18  23              20   8   9  10  25
///      8  13  17  22  26  31          19   7   1   2  11  26
///   12  16  21  25  30  34  39      36  18   6   0   3  12  27
///     20  24  29  33  38  42          35  17   5   4  13  28
///       28  32  37  41  46              34  16  15  14  29
///         36  40  45  49                  33  32  31  30
namespace Tessaron::InGame::BoardGeometry {

constexpr int CellCount = 37;

/// The server number of each model index.
constexpr std::array<int, CellCount> ServerIndexes{25, 17, 22, 30, 33, 29, 21, 13, 9,  14, 18, 26, 34,
                                                   38, 41, 37, 32, 24, 16, 8,  5,  1,  6,  10, 15, 23,
                                                   31, 39, 42, 46, 49, 45, 40, 36, 28, 20, 12};

/// Places on the screen.
constexpr int FarCastle = 23;
constexpr int NearCastle = 32;

/// Server numbers.
constexpr int RedCastleCell = 10;
constexpr int BlueCastleCell = 40;

/// -1 for a number that is not on the board.
int ModelOf(int serverNumber);
int HalfTurn(int model);
std::vector<int> Neighbours(int model);
/// From the middle of the board with y down, in distances between two neighbours.
QPointF Centre(int model);

} // namespace Tessaron::InGame::BoardGeometry
