#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Node.h"

/// A window onto larger content. The kit supplies the Flickable that does the scrolling.
class ScrollView : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    using Node::Node;

    SCENE_REF(QQuickItem, flickable)
    /// The parent of the rows.
    SCENE_REF(QQuickItem, content)

    /// How far the content is scrolled from its top left corner.
    QPointF Offset() const;
    void SetOffset(QPointF offset);

    /// 1 at the top and 0 at the bottom.
    double VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(double position);
    /// 0 at the left and 1 at the right.
    double HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(double position);

    /// Scrolls up or down until the row is as near the middle as the content allows.
    void CenterOn(const QQuickItem* row);

    /// Rows and columns place new rows just before drawing; this does it now.
    void LayOutNow() const;

    Event<> onScrolled;

private:
    void componentComplete() override;
    QSizeF Range() const;

    Q_SLOT void AnnounceScroll() { onScrolled.Raise(); }
};
