/*
 * Reads and moves a QML flickable through its properties. Positions are clamped to the range the
 * content leaves, and setters that depend on that range lay out pending changes first.
 */
#include "platform/widgets/ScrollView.h"

namespace {

void PolishFromInside(QQuickItem& item) {
    if (!item.isVisible())
        return;
    // Children go first, so a parent is laid out with their final sizes.
    for (QQuickItem* child : item.childItems())
        PolishFromInside(*child);
    item.ensurePolished();
}

} // namespace

void ScrollView::componentComplete() {
    Node::componentComplete();
    // The signals are looked up by name at run time, so flickable must be set by now.
    connect(flickable, SIGNAL(contentXChanged()), this, SLOT(AnnounceScroll()));
    connect(flickable, SIGNAL(contentYChanged()), this, SLOT(AnnounceScroll()));
}

void ScrollView::LayOutNow() const {
    PolishFromInside(*flickable);
}

QSizeF ScrollView::Range() const {
    const QSizeF whole(flickable->property("contentWidth").toDouble(), flickable->property("contentHeight").toDouble());
    // Content of 1000 in a view of 400 can scroll 600; content that fits, 0.
    return (whole - flickable->size()).expandedTo({0, 0});
}

QPointF ScrollView::Offset() const {
    return {flickable->property("contentX").toDouble(), flickable->property("contentY").toDouble()};
}

void ScrollView::SetOffset(QPointF offset) {
    const QSizeF range = Range();
    // A flick still running would move the content on from the new offset.
    QMetaObject::invokeMethod(flickable, "cancelFlick");
    flickable->setProperty("contentX", qBound(0.0, offset.x(), range.width()));
    flickable->setProperty("contentY", qBound(0.0, offset.y(), range.height()));
}

double ScrollView::VerticalNormalizedPosition() const {
    // 1 is the top: an offset of 150 in a range of 600 gives 0.75.
    return Range().height() > 0 ? 1 - Offset().y() / Range().height() : 1;
}

void ScrollView::SetVerticalNormalizedPosition(double position) {
    LayOutNow();
    SetOffset({Offset().x(), (1 - position) * Range().height()});
}

double ScrollView::HorizontalNormalizedPosition() const {
    return Range().width() > 0 ? Offset().x() / Range().width() : 0;
}

void ScrollView::SetHorizontalNormalizedPosition(double position) {
    LayOutNow();
    SetOffset({position * Range().width(), Offset().y()});
}

void ScrollView::CenterOn(const QQuickItem* row) {
    LayOutNow();
    // Measured in the view, so it already includes the current scroll and is added to it. A row
    // centred at 500 in a view 400 high moves 300 further.
    const double below = row->mapToItem(flickable, row->boundingRect().center()).y() - flickable->height() / 2;
    SetOffset(Offset() + QPointF(0, below));
}
