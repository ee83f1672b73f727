#include "match/result/ResultColumn.h"

namespace Tessaron::UI {

void ResultColumn::Set(const QString&, const QString&, int) {}

void ResultColumn::SetMyNewResults(int) {}

} // namespace Tessaron::UI
