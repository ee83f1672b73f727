#pragma once

#include "platform/core/Event.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

/// A tappable area without a look of its own. It swallows taps even while it is not interactable.
class Button : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    enum HitShape { Box, Hexagon };
    Q_ENUM(HitShape)

    explicit Button(QQuickItem* parent = nullptr);

    SCENE_STATE(bool, interactable, Interactable, true)
    SCENE_STATE(bool, pressed, Pressed, false)
    /// A hexagon stands on a corner and fills the node.
    SCENE_VALUE(Button::HitShape, hitShape, Box)
    /// The face and the caption, for code that restyles them.
    SCENE_OPTIONAL(Image, image)
    SCENE_OPTIONAL(Text, label)

    Event<> onClick;

    bool contains(const QPointF& point) const override;

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override { SetPressed(false); }
};

/// Stops taps and the wheel from reaching what lies under it.
class Blocker : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Blocker(QQuickItem* parent = nullptr);

private:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};
