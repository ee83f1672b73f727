#include "match/result/ResultBalances.h"

namespace Tessaron::UI {

void ResultBalances::UpdateBalances() {}

void ResultBalances::TweenUpdate() {}

void ResultBalances::ShowCoins(int) const {}

} // namespace Tessaron::UI
