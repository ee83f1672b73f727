#pragma once

#include "platform/core/Json.h"

/// Converts the server's cell numbers to model indices. A number that is not on the board becomes -1.
namespace PlayingField {

/// The texts of an array that is indexed by server number, in model order.
std::vector<QString> convertCells(const Json& cells);
/// Only the plain spelling counts: "025" is no cell.
int convertCellIndex(const QString& serverNumber);
std::vector<int> convertCellsIndex(const Json& serverNumbers);
std::vector<int> convertCellsIndex(const std::vector<int>& serverNumbers);

} // namespace PlayingField
