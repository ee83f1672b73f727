#pragma once

#include "foundation/ui/PageManager.h"

#include <QScopeGuard>

namespace Tessaron::UI {

/// The modal busy overlay. It keeps no count: one Hide closes it.
class LoadingPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override {
        // Work that starts as other work ends must be covered too.
        FinishHiding();
        PageManager::Show();
    }

    /// Shows the overlay until the result goes out of scope, however the work ends.
    [[nodiscard]] auto ShowWhileInScope() {
        Show();
        return qScopeGuard(Guard([this] { Hide(); }));
    }
};

} // namespace Tessaron::UI
