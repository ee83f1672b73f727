/*
 * Copies a text piece by piece, swapping each blank for the value a callback gives.
 */
#include "foundation/text/Placeholders.h"

#include <QRegularExpression>

QString FillPlaceholders(const QString& text,
                         const std::function<std::optional<QString>(const Placeholder&)>& valueOf) {
    static const QRegularExpression pattern(R"(\{@?(\w+)(?:,(-?\d{1,2}))?(?::([^{}]+))?\})");
    QString filled;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        const Placeholder placeholder{match.captured(1), match.captured(2).toInt(), match.captured(3)};
        // Without a value `copied` stays put, so the blank goes out unchanged with the next
        // stretch of text.
        if (const auto value = valueOf(placeholder)) {
            filled += text.sliced(copied, match.capturedStart() - copied);
            // For "ab", width 4 gives "  ab" and -4 gives "ab  "; a longer value is not cut.
            filled += placeholder.width < 0 ? value->leftJustified(-placeholder.width)
                                            : value->rightJustified(placeholder.width);
            copied = match.capturedEnd();
        }
    }
    return filled + text.sliced(copied);
}
