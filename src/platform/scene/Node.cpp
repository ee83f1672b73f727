/*
 * Gives nodes a place, scale and angles with y up and z counter-clockwise, on top of Qt's items,
 * where y points down. An even scale and the z turn go to the item itself; a shift, an uneven
 * scale and flips go to a NodeTransform that Transform() makes on first need. A position is stored
 * as its difference from LayoutOffset(), and LocalPosition adds the two again, so the item's own x
 * and y stay with the layout.
 */
#include "platform/scene/Node.h"

#include "platform/scene/Screen.h"

#include <QMatrix4x4>
#include <QtMath>

/// What a plain item cannot do: a shift that anchors leave alone, uneven scale, and flips.
class NodeTransform : public QQuickTransform {
public:
    explicit NodeTransform(Node* node) : QQuickTransform(node), _node(node) {
        appendToItem(node);
        connect(node, &QQuickItem::widthChanged, this, &NodeTransform::update);
        connect(node, &QQuickItem::heightChanged, this, &NodeTransform::update);
    }

    using QQuickTransform::update;

    void applyTo(QMatrix4x4* matrix) const override {
        const QVector3D centre(_node->boundingRect().center());
        // The last call acts on a point first: it is taken relative to the centre, scaled, then
        // put back and shifted, so the shift itself is not stretched.
        matrix->translate(QVector3D(shift) + centre);
        // A flip is drawn flat: y at 60 halves the width, 90 hides the node and 180 mirrors it.
        matrix->scale(stretch.x() * qCos(qDegreesToRadians(flip.y())), stretch.y() * qCos(qDegreesToRadians(flip.x())));
        matrix->translate(-centre);
    }

    QPointF shift;
    QVector3D stretch{1, 1, 1};
    QVector3D flip;

private:
    Node* _node;
};

namespace {

QPointF CentreOf(const QQuickItem* item) {
    return item ? QPointF(item->width() / 2, item->height() / 2) : QPointF();
}

} // namespace

void Node::SetActive(bool active) {
    const bool changed = std::exchange(_active, active) != active;
    setVisible(active);
    if (changed)
        Q_EMIT activeChanged();
}

NodeTransform& Node::Transform() {
    if (!_transform)
        _transform = new NodeTransform(this);
    _transform->update();
    return *_transform;
}

QPointF Node::LayoutOffset() const {
    // A 100 by 50 node at (490, 20) in a 1080 by 1920 parent has its centre at (540, 45), which
    // gives (0, -915) here and (0, 915) as LocalPosition.
    return position() + CentreOf(this) - CentreOf(parentItem());
}

QVector3D Node::LocalPosition() const {
    const QPointF offset = LayoutOffset() + (_transform ? _transform->shift : QPointF());
    return QVector3D(QPointF(offset.x(), -offset.y()));
}

void Node::SetLocalPosition(QVector3D position) {
    Transform().shift = QPointF(position.x(), -position.y()) - LayoutOffset();
}

QVector3D Node::WorldPosition() const {
    return Screen::ToWorld(mapToScene(CentreOf(this)));
}

void Node::SetWorldPosition(QVector3D position) {
    if (!parentItem())
        return;
    // Mapped through the parent, so that the scale and rotation of all ancestors are taken into
    // account.
    const QPointF offset = parentItem()->mapFromScene(Screen::FromWorld(position)) - CentreOf(parentItem());
    Transform().shift = offset - LayoutOffset();
}

void Node::ResetPosition() {
    if (_transform)
        Transform().shift = {};
}

QVector3D Node::LocalScale() const {
    return (_transform ? _transform->stretch : QVector3D(1, 1, 1)) * static_cast<float>(scale());
}

void Node::SetLocalScale(QVector3D factors) {
    const bool even = factors.x() == factors.y();
    // Just one of the two carries the factor, since LocalScale multiplies them: (2, 2) sets the
    // scale to 2, while (2, 1) sets it to 1 and goes to the stretch.
    setScale(even ? factors.x() : 1);
    if (_transform || !even)
        Transform().stretch = even ? QVector3D(1, 1, 1) : factors;
}

QVector3D Node::LocalEuler() const {
    return (_transform ? _transform->flip : QVector3D()) + QVector3D(0, 0, static_cast<float>(-rotation()));
}

void Node::SetLocalEuler(QVector3D angles) {
    setRotation(-angles.z());
    // An existing transform is written even for zero angles, or an earlier flip would stay.
    if (_transform || angles.x() != 0 || angles.y() != 0)
        Transform().flip = {angles.x(), angles.y(), 0};
}

QVector3D Node::ParentEuler() const {
    QVector3D sum;
    for (const QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        const auto* node = qobject_cast<const Node*>(item);
        sum += node ? node->LocalEuler() : QVector3D(0, 0, static_cast<float>(-item->rotation()));
    }
    return sum;
}

QVector3D Node::WorldEuler() const {
    return ParentEuler() + LocalEuler();
}

void Node::SetWorldEuler(QVector3D angles) {
    SetLocalEuler(angles - ParentEuler());
}

void Node::SetParent(QQuickItem* parent) {
    // Read before the move, because the same shift means another place under the new parent.
    const QVector3D place = WorldPosition();
    setParentItem(parent);
    SetWorldPosition(place);
}

void Node::BringToFront() {
    // Qt warns when an item is stacked after itself.
    if (parentItem() && parentItem()->childItems().constLast() != this)
        stackAfter(parentItem()->childItems().constLast());
}

void Node::SendToBack() {
    if (parentItem() && parentItem()->childItems().constFirst() != this)
        stackBefore(parentItem()->childItems().constFirst());
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> nodes;
    for (QQuickItem* item : childItems()) {
        if (auto* node = qobject_cast<Node*>(item))
            nodes.push_back(node);
    }
    return nodes;
}
