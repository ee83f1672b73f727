#pragma clang diagnostic ignored "-Wunused-private-field"
#include "match/RefreshBoardClass.h"

namespace Tessaron {

void RefreshBoardClass::Update() {}

void RefreshBoardClass::Reset() {}

} // namespace Tessaron
