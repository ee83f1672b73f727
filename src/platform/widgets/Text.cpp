/*
 * Shapes a string into lines, sizes the item after them and paints them as filled vector outlines.
 * Changes that can move line breaks go through Relayout, which measures at the full font size to
 * set the implicit size; changes of look only ask for a redraw. Describe then lays the text out
 * again, shrunk to fit the item, and returns the target area, a key and a function that has Paint
 * draw that same layout.
 */
#include "platform/widgets/Text.h"

#include "platform/Localization.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace {

// Stands for no wrapping. WrapWidth returns exactly this value and Relayout compares against it.
constexpr double Unbounded = 1e6;
// From size 44 the steps are 41.36, 38.88 and so on, ending with the first at or below 15.4, after
// at most 17 steps.
constexpr double ShrinkStep = 0.94;
constexpr double SmallestShare = 0.35;
/// Room around the lines, in font sizes, for tall marks and long tails.
constexpr double Overhang = 0.25;
/// Glyphs are shaped at one size and scaled, so every size shares one font engine and wraps alike.
constexpr int ShapingSize = 64;

QFont FontOf(Text::Font face) {
    // Indexed by the Font enum, so the order here must match Normal, Bold, Black.
    constexpr std::array weights{QFont::Normal, QFont::Bold, QFont::Black};
    QFont font("Vazirmatn");
    font.setPixelSize(ShapingSize);
    font.setWeight(weights[face]);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// One such letter anywhere turns the whole text right to left. Digits have other directions, so a
// bare number stays left to right.
bool HoldsRightToLeft(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar letter) {
        return letter.direction() == QChar::DirAL || letter.direction() == QChar::DirR;
    });
}

double ShareBefore(Text::Align align) {
    return align == Text::Left ? 0 : align == Text::Right ? 1 : 0.5;
}

// LayOut gives no line a position, so each outline comes out at the origin and Paint has to move
// it into place.
QPainterPath OutlineOf(const QTextLine& line) {
    QPainterPath path;
    for (const QGlyphRun& run : line.glyphRuns()) {
        const auto glyphs = run.glyphIndexes();
        const auto places = run.positions();
        for (qsizetype index = 0; index < glyphs.size(); ++index)
            path.addPath(run.rawFont().pathForGlyph(glyphs[index]).translated(places[index]));
    }
    return path;
}

} // namespace

/// Lines shaped at the shaping size, and the factor that takes them to canvas units.
struct Text::Block {
    // Shared, so the copy held by the paint function keeps the layout alive after Describe has
    // returned.
    std::shared_ptr<QTextLayout> layout;
    double zoom;
    QSizeF size;
};

QString Text::GetText() const {
    // A text that was set wins even when it is empty; the key counts only while none was set.
    if (_text || _key.isEmpty())
        return _text.value_or(QString());
    return Platform::Localization::Get().Find(_key).value_or(QString());
}

void Text::SetText(const QString& text) {
    // The old value may be unset, which differs from an empty text, so setting "" for the first
    // time still hides the key's text.
    if (std::exchange(_text, text) == text)
        return;
    Relayout();
    Q_EMIT textChanged();
}

void Text::componentComplete() {
    Graphic::componentComplete();
    Relayout();
}

void Text::geometryChange(const QRectF& geometry, const QRectF& previous) {
    Graphic::geometryChange(geometry, previous);
    // Only the width moves line breaks. Relayout changes the implicit height, and reacting to
    // heights here could set it off again.
    if (_wrap && widthValid() && geometry.width() != previous.width())
        Relayout();
}

void Text::itemChange(ItemChange change, const ItemChangeData& data) {
    Graphic::itemChange(change, data);
    if (change == ItemVisibleHasChanged && !_measured)
        Relayout();
}

void Text::Relayout() {
    Redraw();
    // Measuring waits until the item is complete and visible; itemChange looks at this flag to
    // catch up when it is shown.
    _measured = isVisible() && isComponentComplete();
    if (!_measured)
        return;
    const QSizeF natural = LayOut(_fontSize, WrapWidth()).size;
    // With a given wrap width only the height follows the text. Rounding up keeps the text from
    // being larger than the item made for it.
    if (WrapWidth() == Unbounded)
        setImplicitSize(std::ceil(natural.width()), std::ceil(natural.height()));
    else
        setImplicitHeight(std::ceil(natural.height()));
}

double Text::WrapWidth() const {
    return _wrap && widthValid() && width() > 0 ? width() : Unbounded;
}

Text::Block Text::LayOut(double fontSize, double wrapWidth) const {
    // QTextLayout breaks lines at the separator character, not at a newline.
    const QString text = GetText().replace('\n', QChar::LineSeparator);
    // Absolute, so right-to-left lines start at the left too and Paint alone does the aligning.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(HoldsRightToLeft(text) ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);

    // Size 44 gives a zoom of 44 / 64 = 0.6875. The lower bound of 1 keeps the zoom above zero,
    // since widths are divided by it.
    Block block{std::make_shared<QTextLayout>(text, FontOf(_font)), std::max(fontSize, 1.0) / ShapingSize, {0, 0}};
    block.layout->setTextOption(option);
    block.layout->setCacheEnabled(true);
    block.layout->beginLayout();
    for (QTextLine line = block.layout->createLine(); line.isValid(); line = block.layout->createLine()) {
        // The wrap width goes back to shaping units: 275 at zoom 0.6875 is 400.
        line.setLineWidth(std::min(wrapWidth / block.zoom, Unbounded));
        block.size = {std::max(block.size.width(), line.naturalTextWidth() * block.zoom),
                      block.size.height() + fontSize * _lineHeight};
    }
    block.layout->endLayout();
    return block;
}

Text::Block Text::LayOutToFit() const {
    double fontSize = _fontSize;
    Block block = LayOut(fontSize, WrapWidth());
    const auto tooHigh = [&] { return block.layout->lineCount() > 1 && block.size.height() > height() + 1; };
    // A smaller font also fits more words on a line, so each step lays out afresh. A single line
    // is never shrunk for its height.
    while (height() > 0 && tooHigh() && fontSize > _fontSize * SmallestShare)
        block = LayOut(fontSize *= ShrinkStep, WrapWidth());

    // Scales the finished layout without breaking lines again: 250 wide in an item of 200 gives
    // 0.8 for both zoom and size.
    if (width() > 0 && block.size.width() > width()) {
        const double squeeze = width() / block.size.width();
        block.zoom *= squeeze;
        block.size *= squeeze;
    }
    return block;
}

Graphic::Drawing Text::Describe() {
    const QString text = GetText();
    if (text.isEmpty())
        return {};

    const Block block = LayOutToFit();
    const double margin = block.zoom * ShapingSize * Overhang + _outlineWidth + _shadow;
    const QPointF corner((width() - block.size.width()) * ShareBefore(_align),
                         _alignTop ? 0 : (height() - block.size.height()) / 2);
    // The text's colour goes in without its alpha because Paint fills with the opaque colour. The
    // zoom stands in for the font size after fitting.
    QString look;
    QTextStream(&look) << block.zoom << ' ' << _font << ' ' << _align << ' ' << Color().rgb() << ' '
                       << _outlineColor.rgba() << ' ' << _outlineWidth << ' ' << _shadow << ' ';
    return {.target = QRectF(corner, block.size).adjusted(-margin, -margin, margin, margin),
            .key = look + text,
            .paint = [=, this](QSize pixels) { return Paint(block, pixels, margin); }};
}

QImage Text::Paint(const Block& block, QSize pixels, double margin) const {
    const QSizeF shaped = block.size / block.zoom;
    // Describe stops at an empty text, so there is a line to divide by. Size 44 at line height
    // 1.45 gives 63.8 canvas units, or 92.8 here.
    const double pitch = shaped.height() / block.layout->lineCount();
    QPainterPath letters;
    // Glyphs that overlap, as joined letters do, would show holes under the odd-even rule.
    letters.setFillRule(Qt::WindingFill);
    for (int index = 0; index < block.layout->lineCount(); ++index) {
        const QTextLine line = block.layout->lineAt(index);
        const double left = (shaped.width() - line.naturalTextWidth()) * ShareBefore(_align);
        letters.addPath(OutlineOf(line).translated(left, index * pitch + (pitch - line.height()) / 2));
    }

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the target area, margins included, onto however many pixels were asked for.
    painter.scale(pixels.width() / (block.size.width() + 2 * margin),
                  pixels.height() / (block.size.height() + 2 * margin));
    painter.translate(margin, margin);
    painter.scale(block.zoom, block.zoom);

    // A pen straddles the path, so the width is doubled and the fill later covers the inner half.
    // Dividing by the zoom undoes the painter's scale.
    const QPen outline(_outlineColor, 2 * _outlineWidth / block.zoom, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(_outlineWidth > 0 ? outline : QPen(Qt::NoPen));
    painter.setBrush(_outlineColor);
    // Drawn from back to front: shadow, outline, then letters.
    if (_shadow > 0)
        painter.drawPath(letters.translated(0, _shadow / block.zoom));
    if (_outlineWidth > 0)
        painter.strokePath(letters, outline);
    painter.fillPath(letters, OpaqueColor());
    return image;
}
