#pragma once

#include "platform/scene/SceneFields.h"

#include <QQuickItem>
#include <QVector3D>

class NodeTransform;

/// Anything in a scene that code switches, moves, scales or fades.
///
/// Positions are canvas units with y pointing up: local ones from the parent's centre to this node's centre, world
/// ones from the middle of the screen. Moving a node shifts it from where its anchors or layout put it, so the two
/// never fight. In QML switch a node off with `active: false`, not with `visible`.
class Node : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ ActiveSelf WRITE SetActive NOTIFY activeChanged)

public:
    using QQuickItem::QQuickItem;

    bool ActiveSelf() const { return _active; }
    bool ActiveInHierarchy() const { return isVisible(); }
    void SetActive(bool active);

    QVector3D LocalPosition() const;
    void SetLocalPosition(QVector3D position);
    QVector3D WorldPosition() const;
    void SetWorldPosition(QVector3D position);
    /// Back to where the scene's layout puts it.
    void ResetPosition();

    QVector3D LocalScale() const;
    void SetLocalScale(QVector3D factors);
    void SetLocalScale(float factor) { SetLocalScale({factor, factor, factor}); }

    /// Degrees; z turns counter-clockwise, and x and y flip the node like a card.
    QVector3D LocalEuler() const;
    void SetLocalEuler(QVector3D angles);
    QVector3D WorldEuler() const;
    void SetWorldEuler(QVector3D angles);

    /// The transparency of this node and everything in it.
    double GroupAlpha() const { return opacity(); }
    void SetGroupAlpha(double alpha) { setOpacity(alpha); }

    /// Moves under another parent, keeping the world position. The node must not be anchored.
    void SetParent(QQuickItem* parent);
    /// Draws above its siblings of the same `z`, and comes last in a row or column.
    void BringToFront();
    void SendToBack();
    std::vector<Node*> Children() const;

    /// The window's pixel density changed.
    virtual void OnResolutionChanged() {}

Q_SIGNALS:
    void activeChanged();

private:
    NodeTransform& Transform();
    QPointF LayoutOffset() const;
    QVector3D ParentEuler() const;

    bool _active = true;
    NodeTransform* _transform = nullptr;
};
