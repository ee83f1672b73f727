/*
 * Turns the server's cell numbering into the board's model order, for cell texts and for single
 * numbers or lists of them.
 */
#include "match/board/PlayingField.h"

#include "match/board/BoardGeometry.h"
#include "platform/core/Checked.h"

namespace BoardGeometry = Tessaron::InGame::BoardGeometry;

namespace PlayingField {

std::vector<QString> convertCells(const Json& cells) {
    const Json::List byNumber = cells.Items();
    std::vector<QString> texts;
    // The position in ServerIndexes is the model index, so the first text belongs to the server
    // cell listed first.
    for (const int number : BoardGeometry::ServerIndexes)
        texts.push_back(At(byNumber, number).ToText());
    return texts;
}

int convertCellIndex(const QString& serverNumber) {
    const int number = serverNumber.toInt();
    // toInt gives 0 for text that is no number; writing the number back catches that, and also
    // "025", which comes back as "25".
    return QString::number(number) == serverNumber ? BoardGeometry::ModelOf(number) : -1;
}

std::vector<int> convertCellsIndex(const Json& serverNumbers) {
    std::vector<int> models;
    for (const Json& number : serverNumbers.Items())
        models.push_back(convertCellIndex(number.ToText()));
    return models;
}

std::vector<int> convertCellsIndex(const std::vector<int>& serverNumbers) {
    std::vector<int> models;
    std::ranges::transform(serverNumbers, std::back_inserter(models), BoardGeometry::ModelOf);
    return models;
}

} // namespace PlayingField
