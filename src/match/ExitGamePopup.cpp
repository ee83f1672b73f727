#pragma clang diagnostic ignored "-Wunused-private-field"
#include "match/ExitGamePopup.h"

namespace Tessaron {

void ExitGamePopup::Show() {}

bool ExitGamePopup::IsShowing() const {
    return {};
}

void ExitGamePopup::YesAction() {}

void ExitGamePopup::NoAction() {}

} // namespace Tessaron
