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
