/*
 * Turns mouse events into a pressed state and a click: press sets it, moves update it, release
 * reads it.
 */
#include "platform/widgets/Button.h"

#include <QCursor>

Button::Button(QQuickItem* parent) : Node(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(Qt::PointingHandCursor);
}

bool Button::contains(const QPointF& point) const {
    if (hitShape == Box)
        return Node::contains(point);
    // Both run from 0 at the centre to 1 at the edges. With across at 0.5, along may reach 0.75;
    // at the sides, 0.5.
    const double across = std::abs(2 * point.x() / width() - 1);
    const double along = std::abs(2 * point.y() / height() - 1);
    return across <= 1 && along <= 1 - across / 2;
}

void Button::mousePressEvent(QMouseEvent* event) {
    event->accept();
    SetPressed(_interactable);
}

void Button::mouseMoveEvent(QMouseEvent* event) {
    SetPressed(_interactable && contains(event->position()));
}

void Button::mouseReleaseEvent(QMouseEvent*) {
    // Read before the next line clears it.
    const bool tapped = _pressed && _interactable;
    SetPressed(false);
    if (tapped)
        onClick.Raise();
}

Blocker::Blocker(QQuickItem* parent) : Node(parent) {
    setAcceptedMouseButtons(Qt::AllButtons);
    setCursor(Qt::ArrowCursor);
}

void Blocker::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void Blocker::wheelEvent(QWheelEvent* event) {
    event->accept();
}
