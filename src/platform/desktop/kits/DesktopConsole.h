#pragma once

#include "platform/DebugConsole.h"
#include "platform/core/Scope.h"

#include <QStringList>

namespace Platform {

/// Shows the newest lines of the log as they were when it opened. A desktop rarely has a touch screen for the swipe,
/// so F12 opens it too.
class DesktopConsole : public DebugConsole {
public:
    DesktopConsole();

    void Show() override;

private:
    Task<> Present();

    /// Newest first.
    QStringList _lines;
    Routine _showing;
    Scope _scope;
};

} // namespace Platform
