#pragma once

#include <QString>

namespace Tessaron::UI {

/// A shower of coins with its sound, and the message in a dialog.
void CelebratePurchase(const QString& message);

} // namespace Tessaron::UI
