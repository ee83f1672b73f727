/*
 * Turns a subclass's Describe into a scene graph node showing one texture. Changes go through
 * Redraw, which marks the graphic stale and requests a frame only while it is visible;
 * updatePaintNode then finds or paints the texture and places it. Nodes share textures through a
 * table of weak references, so a texture lives as long as some node holds it.
 */
#include "platform/widgets/Graphic.h"

#include "platform/scene/Screen.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QtMath>

namespace {

constexpr int LargestTexture = 4096;

using Texture = std::shared_ptr<QSGTexture>;

/// The textures in use, by the key of what they show.
QHash<QString, std::weak_ptr<QSGTexture>> sharedTextures;

Texture TextureFor(QQuickWindow& window, const QString& key, const std::function<QImage()>& paint) {
    if (Texture shared = sharedTextures.value(key).lock())
        return shared;
    const Texture texture(window.createTextureFromImage(paint(), QQuickWindow::TextureCanUseAtlas),
                          [key](QSGTexture* unused) {
                              // Runs when the last node lets go, so the table keeps no dead
                              // entries.
                              sharedTextures.remove(key);
                              delete unused;
                          });
    sharedTextures.insert(key, texture);
    return texture;
}

QRectF PartOf(const QRectF& whole, const QRectF& part) {
    return {whole.x() + part.x() * whole.width(), whole.y() + part.y() * whole.height(), part.width() * whole.width(),
            part.height() * whole.height()};
}

struct GraphicNode : QSGOpacityNode {
    explicit GraphicNode(QQuickWindow& window) : image(window.createImageNode()) {
        image->setFiltering(QSGTexture::Linear);
        appendChildNode(image);
    }

    QSGImageNode* image;
    Texture texture;
};

} // namespace

Graphic::Graphic(QQuickItem* parent) : Node(parent) {
    setFlag(ItemHasContents);
}

void Graphic::SetColor(QColor color) {
    if (std::exchange(_color, color) == color)
        return;
    Redraw();
    Q_EMIT colorChanged();
}

void Graphic::SetAlpha(double alpha) {
    QColor color = _color;
    color.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    SetColor(color);
}

void Graphic::Redraw() {
    // A hidden graphic only remembers that it is stale; itemChange asks again once it shows.
    _stale = true;
    if (isVisible())
        update();
}

void Graphic::geometryChange(const QRectF& geometry, const QRectF& previous) {
    Node::geometryChange(geometry, previous);
    // A mere move keeps the texture.
    if (geometry.size() != previous.size())
        Redraw();
}

void Graphic::itemChange(ItemChange change, const ItemChangeData& data) {
    Node::itemChange(change, data);
    if (change == ItemVisibleHasChanged && _stale)
        Redraw();
}

// One texture pixel to one window pixel keeps edges sharp. Transforms are left out, since they come and go.
QRectF Graphic::SnapToPixels(const QRectF& target, QSize pixels) const {
    // At a density of 1.5, a corner at 10.3 units lies on pixel 15.45, is rounded to 15 and
    // returns as 10 units. The origin is added before rounding and taken off after, because the
    // result is in this node's coordinates.
    const double density = Screen::PixelsPerUnit();
    const QQuickItem* content = window()->contentItem();
    QPointF origin;
    for (const QQuickItem* item = this; item != content && item->parentItem() != content; item = item->parentItem())
        origin += item->position();
    const QPointF corner = ((origin + target.topLeft()) * density).toPoint();
    return {corner / density - origin, QSizeF(pixels) / density};
}

QSGNode* Graphic::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) {
    _stale = !isVisible();
    if (_stale)
        return previous;

    // Owns the old node from here on, so the early return below also deletes it.
    std::unique_ptr<GraphicNode> node(static_cast<GraphicNode*>(previous));
    const Drawing drawing = Describe();
    const QSize pixels = (drawing.target.size() * Screen::PixelsPerUnit()).toSize();
    if (pixels.isEmpty() || drawing.part.isEmpty())
        return nullptr;

    const double resolution = std::clamp(drawing.resolution, 0.01, 1.0);
    // 300 by 100 pixels at a resolution of 0.5 paint 150 by 50; a side never drops to 0.
    const QSize drawn =
        (QSizeF(pixels) * resolution).toSize().expandedTo({1, 1}).boundedTo({LargestTexture, LargestTexture});
    const QString key = QString("%1x%2 %3").arg(drawn.width()).arg(drawn.height()).arg(drawing.key);
    Texture texture = TextureFor(*window(), key, [&] { return drawing.paint(drawn); });
    if (!node)
        node = std::make_unique<GraphicNode>(*window());
    node->setOpacity(Alpha());
    node->image->setTexture(texture.get());
    node->image->setRect(PartOf(SnapToPixels(drawing.target, pixels), drawing.part));
    // The same part is cut from target and texture, so a partial fill crops the picture and does
    // not squeeze it.
    node->image->setSourceRect(PartOf(QRectF({}, drawn), drawing.part));
    // Comes after setTexture, since this may free the old texture, which the image node must no
    // longer point to.
    node->texture = std::move(texture);
    return node.release();
}
