/*
 * Watches the window's events through an event filter and raises them again as presses, touches
 * and keys, with positions turned into world coordinates by Screen.
 */
#include "platform/scene/Input.h"

#include "platform/scene/Screen.h"

#include <QKeyEvent>
#include <QWindow>

namespace {

Input::Touch::Phase PhaseOf(const QEventPoint& point) {
    using enum Input::Touch::Phase;
    switch (point.state()) {
    case QEventPoint::Pressed:
        return Began;
    case QEventPoint::Updated:
        return Moved;
    case QEventPoint::Released:
        return Ended;
    default:
        return Stationary;
    }
}

std::vector<Input::Touch> TouchesOf(const QPointerEvent& event) {
    std::vector<Input::Touch> touches;
    for (const QEventPoint& point : event.points())
        touches.push_back({PhaseOf(point), Screen::ToWorld(point.scenePosition())});
    return touches;
}

} // namespace

Input::Input(QWindow& window) {
    window.installEventFilter(this);
}

bool Input::eventFilter(QObject*, QEvent* event) {
    if (event->isPointerEvent()) {
        const auto& pointer = *static_cast<QPointerEvent*>(event);
        // Updated before onPress is raised, so a handler of the press reads the new
        // PointerPosition.
        if (pointer.pointCount() > 0)
            _pointer = Screen::ToWorld(pointer.points().first().scenePosition());
        if (pointer.isBeginEvent())
            onPress.Raise();
        // Mouse events carry a single point by type and raise no onTouches; a touch event does,
        // even with one finger.
        if (!event->isSinglePointEvent())
            onTouches.Raise(TouchesOf(pointer));
    } else if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        // Repeats of a held key were dropped above, so holding Escape raises onBack once.
        const auto key = static_cast<Qt::Key>(static_cast<QKeyEvent*>(event)->key());
        onKey.Raise(key);
        if (key == Qt::Key_Escape || key == Qt::Key_Back)
            onBack.Raise();
    }
    return false;
}
