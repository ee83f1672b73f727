/*
 * Describes a sprite or picture to Graphic and paints it when no texture with its key exists.
 * Describe works out the target, the key and the visible part; Paint draws the source, then
 * slices, recolours and cuts the ring as needed. What changes the painted pixels must be in the
 * key, or graphics that look different would share a texture; Graphic itself adds the pixel size.
 */
#include "platform/widgets/Image.h"

#include "platform/scene/Screen.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace {

constexpr int ParsedSpritesKept = 96;
constexpr int RingSteps = 360;

// The cache owns the renderers and may delete one when another is inserted, so use the reference
// at once and do not keep it.
QSvgRenderer& RendererOf(const QString& sprite) {
    static QCache<QString, QSvgRenderer> parsed(ParsedSpritesKept);
    // QSvgRenderer takes a resource path, not a URL: "qrc:/art/coin.svg" becomes ":/art/coin.svg".
    if (!parsed.contains(sprite))
        parsed.insert(sprite, new QSvgRenderer(sprite.startsWith("qrc:") ? sprite.mid(3) : sprite));
    return *parsed.object(sprite);
}

QImage BlankImage(QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage NineSliced(const QImage& source, QSize pixels, int border) {
    // Leaves at least one source pixel for the middle: a source 21 wide allows a border of 10 at
    // most.
    border = std::min({border, (source.width() - 1) / 2, (source.height() - 1) / 2});
    const int edge = std::min({border, pixels.width() / 2, pixels.height() / 2});
    // A length of 100 with a margin of 20 is cut at 0, 20, 80 and 100.
    const auto cuts = [](int length, int margin) { return std::array{0, margin, length - margin, length}; };
    const auto cell = [&](QSize size, int margin, int column, int row) {
        const auto xs = cuts(size.width(), margin);
        const auto ys = cuts(size.height(), margin);
        return QRect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
    };

    QImage image = BlankImage(pixels);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRect target = cell(pixels, edge, column, row);
            if (!target.isEmpty())
                painter.drawImage(target, source, cell(source.size(), border, column, row));
        }
    }
    return image;
}

void Recolour(QImage& image, QColor tint, bool grey) {
    // The pixels are premultiplied. Scaling the colours down keeps them within the alpha, which
    // stays as it was.
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        const QRgb base = grey ? qRgb(qGray(pixel), qGray(pixel), qGray(pixel)) : pixel;
        pixel = qRgba(qRed(base) * tint.red() / 255, qGreen(base) * tint.green() / 255, qBlue(base) * tint.blue() / 255,
                      qAlpha(pixel));
    }
}

void EraseBeyondSweep(QImage& image, double filled) {
    const QRectF box = image.rect();
    QPainterPath rest(box.center());
    // Angles run counterclockwise from the top, so at 0.25 the arc erases 270 degrees and leaves
    // the first quarter clockwise. The ellipse is three times the box's size so that it reaches
    // past the corners.
    rest.arcTo(box.adjusted(-box.width(), -box.height(), box.width(), box.height()), 90, 360 * (1 - filled));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(rest, Qt::black);
}

} // namespace

void Image::SetSprite(const QString& sprite) {
    // Setting the same sprite still counts while a picture covers it, because that removes the
    // picture.
    if (_sprite == sprite && _texture.isNull())
        return;
    _sprite = sprite;
    _texture = {};
    Redraw();
    Q_EMIT spriteChanged();
}

void Image::SetTexture(const QImage& texture) {
    _texture = texture;
    Redraw();
}

double Image::Filled() const {
    // std::clamp lets NaN through, hence the separate test.
    return std::isnan(_fillAmount) ? 0 : std::clamp(_fillAmount, 0.0, 1.0);
}

double Image::Resolved() const {
    return std::isnan(_resolution) ? 1 : std::clamp(_resolution, 0.01, 1.0);
}

QRectF Image::FilledPart() const {
    const double filled = Filled();
    switch (_fillMethod) {
    case FromLeft:
        return {0, 0, filled, 1};
    case FromRight:
        return {1 - filled, 0, filled, 1};
    case FromBottom:
        return {0, 1 - filled, 1, filled};
    case Clockwise:
        // The ring shows whole here, as Paint erases its missing part.
        break;
    }
    return {0, 0, 1, 1};
}

QSizeF Image::SourceSize() const {
    if (!_texture.isNull())
        return _texture.size();
    return _sprite.isEmpty() ? QSizeF() : RendererOf(_sprite).defaultSize();
}

Graphic::Drawing Image::Describe() {
    const QSizeF source = SourceSize();
    // The empty target makes Graphic drop its node.
    if (source.isEmpty() || Filled() == 0)
        return {};

    QRectF target({}, _sizing == Fit && _slice == 0 ? source.scaled(size(), Qt::KeepAspectRatio) : size());
    target.moveCenter(boundingRect().center());
    // Whole steps limit how many textures a moving ring can need; 0.5 gives 180. Other methods
    // keep one value, so their fill can change without painting anew.
    const int sweep = _fillMethod == Clockwise ? qRound(Filled() * RingSteps) : RingSteps;
    const QString look = QString("%1 %2 %3 %4 %5 ").arg(Color().rgb()).arg(_grey).arg(_sizing).arg(_slice).arg(sweep);
    return {.target = target,
            .key = look + (_texture.isNull() ? _sprite : QString::number(_texture.cacheKey())),
            .paint = [this](QSize pixels) { return Paint(pixels); },
            .part = FilledPart(),
            .resolution = Resolved()};
}

QImage Image::PaintSource(QSize pixels) const {
    // To cover 200 by 200, a source of 100 by 50 grows to 400 by 200 and loses 100 at either side.
    QRectF box({}, _sizing == Cover ? SourceSize().scaled(pixels, Qt::KeepAspectRatioByExpanding) : pixels);
    box.moveCenter(QRectF({}, pixels).center());

    QImage image = BlankImage(pixels);
    QPainter painter(&image);
    if (_texture.isNull())
        RendererOf(_sprite).render(&painter, box);
    else
        painter.drawImage(box, _texture.scaled(box.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return image;
}

QImage Image::Paint(QSize pixels) const {
    // Pixels of the texture per canvas unit. A slice of 12 at a density of 2 is a border of 24
    // pixels, so it keeps its width on the canvas whatever the node's size.
    const double density = Screen::PixelsPerUnit() * Resolved();
    QImage image = _slice > 0 ? NineSliced(PaintSource((SourceSize() * density).toSize().expandedTo({1, 1})), pixels,
                                           qRound(_slice * density))
                              : PaintSource(pixels);
    // Multiplying by white changes nothing, so that pass is skipped.
    if (_grey || OpaqueColor() != Qt::white)
        Recolour(image, OpaqueColor(), _grey);
    if (_fillMethod == Clockwise && Filled() < 1)
        EraseBeyondSweep(image, Filled());
    return image;
}
