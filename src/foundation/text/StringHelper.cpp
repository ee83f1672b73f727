#include "foundation/text/StringHelper.h"

#include <QLocale>

#include <algorithm>

namespace Helpers {

QString StringHelper::MoneyFormat(qint64 value) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(value);
}

QString StringHelper::MoneyFormat(const QString& number) {
    bool isWhole = false;
    const qint64 value = number.toLongLong(&isWhole);
    return isWhole ? MoneyFormat(value) : number;
}

namespace {

/// In a right-to-left line the sign and the numbers around a spaced slash would be set from the right; a
/// left-to-right mark in front keeps them in reading order, as they stand in a line of their own.
constexpr QChar LeftToRightMark(0x200E);

} // namespace

QString StringHelper::PercentFormat(int share) {
    return LeftToRightMark + MoneyFormat(share) + '%';
}

QString StringHelper::FractionFormat(qint64 part, qint64 whole) {
    return LeftToRightMark + MoneyFormat(part) + " / " + MoneyFormat(whole);
}

bool StringHelper::HasConsecutiveSpaces(const QString& text) {
    return text.contains("  ");
}

bool StringHelper::ContainsInvalidCharacters(const QString& text) {
    return !std::all_of(text.begin(), text.end(), [](QChar unit) { return unit.isLetterOrNumber() || unit.isSpace(); });
}

bool StringHelper::IsNumericCharacterCountWithinLimit(const QString& text, int max) {
    return std::count_if(text.begin(), text.end(), [](QChar unit) { return unit.isDigit(); }) > max;
}

bool StringHelper::ContainsEmoji(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar unit) { return unit.isSurrogate(); });
}

bool StringHelper::IsTooShort(const QString& text, int min) {
    return text.size() < min;
}

bool StringHelper::CompareStringsIgnoreCase(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace Helpers
