#include "platform/desktop/overlay/SystemSheet.h"

#include "platform/scene/Stage.h"

#include <QQuickWindow>

void SystemSheet::componentComplete() {
    Blocker::componentComplete();
    closeButton->onClick.Add(&_scope, [this] { _isDismissed = true; });
    // The newest filter comes first, so the game's own never sees the key.
    Stage::Get().Window().installEventFilter(this);
}

bool SystemSheet::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    _isDismissed |= key == Qt::Key_Escape || key == Qt::Key_Back;
    return true;
}
