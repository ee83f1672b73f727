#pragma once

#include "platform/scene/Node.h"

#include <QColor>
#include <QImage>

#include <functional>

/// Base of pictures and texts. Each is drawn once into a texture at the window's resolution, when it is first seen, so
/// it looks the same in every renderer and costs nothing while hidden.
class Graphic : public Node {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)

public:
    explicit Graphic(QQuickItem* parent = nullptr);

    QColor Color() const { return _color; }
    void SetColor(QColor color);
    /// The alpha of the colour alone; children are not affected.
    double Alpha() const { return _color.alphaF(); }
    void SetAlpha(double alpha);

    void OnResolutionChanged() override { Redraw(); }

Q_SIGNALS:
    void colorChanged();

protected:
    struct Drawing {
        /// Where it goes, in this node's coordinates; empty when there is nothing to draw.
        QRectF target;
        /// Graphics with equal keys share one texture.
        QString key;
        /// Called only when no graphic holds that texture yet.
        std::function<QImage(QSize pixels)> paint;
        /// The part that shows, as fractions of the whole.
        QRectF part{0, 0, 1, 1};
        /// The texture's pixels to the window's, at most 1. Soft pictures paint fewer and are stretched.
        double resolution = 1;
    };

    virtual Drawing Describe() = 0;
    void Redraw();
    /// The colour without its alpha, which is applied separately so that fading draws nothing anew.
    QColor OpaqueColor() const { return QColor::fromRgb(_color.rgb()); }

    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& geometry, const QRectF& previous) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QRectF SnapToPixels(const QRectF& target, QSize pixels) const;

    QColor _color = Qt::white;
    bool _stale = true;
};
