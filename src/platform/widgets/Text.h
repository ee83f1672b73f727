#pragma once

#include "platform/widgets/Graphic.h"

class QTextLayout;

/// Plain text in logical order. It reads right to left when it holds any Persian, and shrinks to fit the size that the
/// scene gives it. Without a size it takes that of its text, measured once it is first seen.
class Text : public Graphic {
    Q_OBJECT
    QML_NAMED_ELEMENT(TextWidget)
    Q_PROPERTY(QString text READ GetText WRITE SetText NOTIFY textChanged)

public:
    enum Font { Normal, Bold, Black };
    Q_ENUM(Font)

    enum Align { Center, Left, Right };
    Q_ENUM(Align)

    using Graphic::Graphic;

    /// What shows: the text that was set, or else the string table's text for `key`.
    QString GetText() const;
    void SetText(const QString& text);
    void SetText(int number) { SetText(QString::number(number)); }

    SCENE_STATE_THEN(QString, key, Key, {}, Relayout(); Q_EMIT textChanged())
    SCENE_STATE_THEN(double, fontSize, FontSize, 44, Relayout())
    SCENE_STATE_THEN(Text::Font, font, Face, Normal, Relayout())
    SCENE_STATE_THEN(bool, wrap, Wrap, false, Relayout())
    /// The distance between lines, in font sizes.
    SCENE_STATE_THEN(double, lineHeight, LineHeight, 1.45, Relayout())
    SCENE_STATE_THEN(Text::Align, align, Alignment, Center, Redraw())
    /// Starts at the top instead of standing in the middle.
    SCENE_STATE_THEN(bool, alignTop, AlignTop, false, Redraw())
    SCENE_STATE_THEN(double, outlineWidth, OutlineWidth, 0, Redraw())
    SCENE_STATE_THEN(QColor, outlineColor, OutlineColor, Qt::black, Redraw())
    /// How far below the text a copy in the outline's colour lies.
    SCENE_STATE_THEN(double, shadow, Shadow, 0, Redraw())

Q_SIGNALS:
    void textChanged();

private:
    struct Block;

    Drawing Describe() override;
    void componentComplete() override;
    void geometryChange(const QRectF& geometry, const QRectF& previous) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    void Relayout();
    Block LayOut(double fontSize, double wrapWidth) const;
    Block LayOutToFit() const;
    double WrapWidth() const;
    QImage Paint(const Block& block, QSize pixels, double margin) const;

    std::optional<QString> _text;
    bool _measured = false;
};
