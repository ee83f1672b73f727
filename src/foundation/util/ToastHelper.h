#pragma once

#include <QString>

namespace ToastPlugin::ToastHelper {

/// Shows the system's toast, unless the same message is still up.
void ShowToast(const QString& message, bool isLong = false);

} // namespace ToastPlugin::ToastHelper
