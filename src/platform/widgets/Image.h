#pragma once

#include "platform/widgets/Graphic.h"

/// A sprite ("qrc:/art/coin.svg") or a downloaded picture, multiplied by the colour. It has no size of its own.
class Image : public Graphic {
    Q_OBJECT
    QML_NAMED_ELEMENT(ImageWidget)
    Q_PROPERTY(QString sprite READ Sprite WRITE SetSprite NOTIFY spriteChanged)

public:
    enum FillMethod { FromLeft, FromRight, FromBottom, Clockwise };
    Q_ENUM(FillMethod)

    /// Keep the proportions and fit inside, ignore them, or keep them and cover the whole node.
    enum Sizing { Fit, Stretch, Cover };
    Q_ENUM(Sizing)

    using Graphic::Graphic;

    QString Sprite() const { return _sprite; }
    void SetSprite(const QString& sprite);

    /// A downloaded picture shows in place of the sprite.
    QImage Texture() const { return _texture; }
    void SetTexture(const QImage& texture);

    /// From 0 to 1.
    SCENE_STATE_THEN(double, fillAmount, FillAmount, 1, Redraw())
    SCENE_STATE_THEN(Image::FillMethod, fillMethod, Method, FromLeft, Redraw())
    SCENE_STATE_THEN(Image::Sizing, sizing, SizeMode, Fit, Redraw())
    /// Above 0, a border this wide keeps its shape while the middle stretches to fill the node.
    SCENE_STATE_THEN(double, slice, Slice, 0, Redraw())
    SCENE_STATE_THEN(bool, grey, Grey, false, Redraw())
    /// Below 1, painted at that part of the window's resolution and stretched: for soft pictures that fill the screen,
    /// whose first painting would otherwise hold up the first frame.
    SCENE_STATE_THEN(double, resolution, Resolution, 1, Redraw())

Q_SIGNALS:
    void spriteChanged();

private:
    Drawing Describe() override;
    QImage Paint(QSize pixels) const;
    QImage PaintSource(QSize pixels) const;
    QSizeF SourceSize() const;
    double Filled() const;
    double Resolved() const;
    QRectF FilledPart() const;

    QString _sprite;
    QImage _texture;
};
