#pragma once

#include "platform/widgets/Button.h"

/// Covers the game and takes its taps and keys, until the player taps the close button or presses the back key.
class SystemSheet : public Blocker {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Blocker::Blocker;

    SCENE_REF(Button, closeButton)

    bool IsDismissed() const { return _isDismissed; }

private:
    void componentComplete() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool _isDismissed = false;
    Scope _scope;
};

/// A film that its QML draws as a function of `time`.
class AdSheet : public SystemSheet {
    Q_OBJECT
    QML_ELEMENT

public:
    using SystemSheet::SystemSheet;

    SCENE_STATE(double, duration, Duration, 0)
    SCENE_STATE(double, time, Position, 0)
};

class ConsoleSheet : public SystemSheet {
    Q_OBJECT
    QML_ELEMENT

public:
    using SystemSheet::SystemSheet;

    /// Newest first.
    SCENE_STATE(QStringList, lines, Lines, {})
};
