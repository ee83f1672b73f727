/*
 * Derives the layout of the board from the server's numbering. GridPlace turns a model index into
 * a column and row, and the half turn, the neighbours and the centres all follow from that by
 * plain arithmetic.
 */
#include "match/board/BoardGeometry.h"

#include "platform/core/Checked.h"

#include <QPoint>

#include <numbers>

namespace Tessaron::InGame::BoardGeometry {

namespace {

constexpr int Radius = 3;
constexpr int CentreCell = 25;

/// Across in half tiles, and down in rows.
QPoint GridPlace(int model) {
    const int cell = At(ServerIndexes, model);
    for (int row = -Radius; row <= Radius; ++row) {
        const int reach = 2 * Radius - std::abs(row);
        // Across has the same parity as the row, so both halvings below are exact.
        for (int across = -reach; across <= reach; across += 2) {
            // The server's own axes, which stand at an angle to the screen's.
            const int x = (across - row) / 2;
            const int y = (across + 3 * row) / 2;
            // Two to the right of the centre, x and y are 1, which gives 25 + 4 + 1 = 30.
            // Whole-number division would give 29, another cell.
            if (cell == CentreCell + 4 * y + static_cast<int>(std::ceil(x / 2.0)))
                return {across, row};
        }
    }
    throw ArgumentError(QString("Cell %1 is not on the board").arg(cell));
}

} // namespace

int ModelOf(int serverNumber) {
    const auto found = std::ranges::find(ServerIndexes, serverNumber);
    return found == ServerIndexes.end() ? -1 : static_cast<int>(found - ServerIndexes.begin());
}

int HalfTurn(int model) {
    const QPoint opposite = -GridPlace(model);
    int other = 0;
    // Ends for every model, because the board is symmetric about its centre. Model 23 at (1, -3)
    // finds 32 at (-1, 3), and model 0 finds itself.
    while (GridPlace(other) != opposite)
        ++other;
    return other;
}

std::vector<int> Neighbours(int model) {
    const QPoint place = GridPlace(model);
    std::vector<int> neighbours;
    for (int other = 0; other < CellCount; ++other) {
        const QPoint step = GridPlace(other) - place;
        // Neighbours are (±2, 0) and (±1, ±1) away. The second test excludes (0, ±2), the cell two
        // rows straight above or below.
        if (step.manhattanLength() == 2 && step.x() != 0)
            neighbours.push_back(other);
    }
    return neighbours;
}

QPointF Centre(int model) {
    const QPoint place = GridPlace(model);
    return {place.x() / 2.0, place.y() * std::numbers::sqrt3 / 2};
}

} // namespace Tessaron::InGame::BoardGeometry
