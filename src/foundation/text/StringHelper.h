#pragma once

#include <QString>

/// Money, amount, share and fraction texts, and the checks on a player's name. Lengths count UTF-16 units.
namespace Helpers::StringHelper {

/// 1234567 gives "1,234,567".
QString MoneyFormat(qint64 value);
/// The same for a whole number that came as text, such as "-1200"; any other text stays as it is.
QString MoneyFormat(const QString& number);
/// 75 gives "75%": the sign after the number, as it is said, and on its right in a Persian line too.
QString PercentFormat(int share);
/// 3 of 5 gives "3 / 5", the part on the left also in a Persian line; both are grouped like money.
QString FractionFormat(qint64 part, qint64 whole);

bool HasConsecutiveSpaces(const QString& text);
/// Whether it holds anything but letters, numbers and white space.
bool ContainsInvalidCharacters(const QString& text);
/// Despite its name: true when the text holds more than `max` digits, of any script.
bool IsNumericCharacterCountWithinLimit(const QString& text, int max);
bool ContainsEmoji(const QString& text);
bool IsTooShort(const QString& text, int min);
bool CompareStringsIgnoreCase(const QString& a, const QString& b);

} // namespace Helpers::StringHelper
