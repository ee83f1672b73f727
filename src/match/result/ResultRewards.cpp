#include "match/result/ResultRewards.h"

namespace Tessaron::UI {

void ResultRewards::Set(int, int, int) const {}

void ResultRewards::SetColor(bool) const {}

void ResultRewards::SetDescription(bool, const QString&) const {}

} // namespace Tessaron::UI
