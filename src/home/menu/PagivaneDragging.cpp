#include "home/menu/Pagivane.h"

namespace {

/// How far a finger travels before it counts as a drag rather than a tap.
constexpr double DragDistance = 24;
/// The share of the finger's way that the content follows beyond its first and last panel.
constexpr double EdgeGive = 0.2;

} // namespace

// Buttons and lists get every press first. The pager listens in, and takes the finger once it moves sideways.
bool Pagivane::childMouseEventFilter(QQuickItem*, QEvent* event) {
    const auto position = [&] { return mapFromScene(static_cast<QMouseEvent*>(event)->scenePosition()); };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        OnPointerDown(position());
        return false;
    case QEvent::MouseMove:
        OnPointerMove(position());
        return _gesture == Gesture::Dragging;
    case QEvent::MouseButtonRelease:
        OnPointerUp();
        return false;
    case QEvent::UngrabMouse:
        // A button that is switched off under the finger never reports the release.
        if (_gesture == Gesture::Undecided)
            _gesture = Gesture::Contested;
        return false;
    default:
        return false;
    }
}

void Pagivane::mousePressEvent(QMouseEvent* event) {
    OnPointerDown(event->position());
}

void Pagivane::mouseMoveEvent(QMouseEvent* event) {
    OnPointerMove(event->position());
}

void Pagivane::mouseReleaseEvent(QMouseEvent*) {
    OnPointerUp();
}

void Pagivane::OnPointerDown(QPointF position) {
    _gesture = Gesture::Undecided;
    _pressPosition = position;
}

void Pagivane::OnPointerMove(QPointF position) {
    if (_gesture == Gesture::Dragging) {
        OnDrag(position);
        return;
    }
    const QPointF way = position - _pressPosition;
    if (_gesture == Gesture::None || way.manhattanLength() < DragDistance)
        return;
    if (std::abs(way.x()) > std::abs(way.y()))
        OnBeginDrag(position);
    else
        _gesture = Gesture::None;
}

void Pagivane::OnPointerUp() {
    if (std::exchange(_gesture, Gesture::None) == Gesture::Dragging)
        OnEndDrag();
}

void Pagivane::OnBeginDrag(QPointF position) {
    _gesture = Gesture::Dragging;
    selected = false;
    // Caught on its way, the pager must tell the footer where it ends up, even if that is where it started.
    if (CurrentPanel != TargetPanel)
        CurrentPanel = NoPanel;
    _grip = position.x() - content->x();
    _velocity = 0;
    setKeepMouseGrab(true);
    grabMouse();
}

void Pagivane::OnDrag(QPointF position) {
    const double wanted = position.x() - _grip;
    const double within = std::clamp(wanted, -(PanelCount() - 1) * width(), 0.0);
    MoveContent(std::lerp(within, wanted, EdgeGive));
    onPanelSelecting.Raise();
}

void Pagivane::OnEndDrag() {
    setKeepMouseGrab(false);
    releaseDirection = _velocity > 0 ? Direction::Right : Direction::Left;
    releaseSpeed = std::abs(_velocity);
}
