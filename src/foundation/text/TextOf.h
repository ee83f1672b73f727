#pragma once

#include "platform/core/JsonRecord.h"

#include <QLocale>
#include <QUrl>

/// A value as logs, analytics and placeholders write it: numbers in plain decimal notation, flags as "True" or
/// "False", enums by name where they have one, errors by their message, and an empty optional as the empty text.
template <class T>
QString TextOf(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::is_integral_v<T>)
        return QString::number(value);
    else if constexpr (std::is_same_v<T, float>) // Widened as it is, 0.1F would read 0.10000000149011612.
        return TextOf(QString::number(value, 'g', std::numeric_limits<float>::digits10 + 1).toDouble());
    else if constexpr (std::is_floating_point_v<T>)
        return QString::number(value, 'f', QLocale::FloatingPointShortest);
    else if constexpr (NamedEnum<T>)
        return NameOf(value);
    else if constexpr (std::is_enum_v<T>)
        return QString::number(static_cast<int>(value));
    else if constexpr (std::is_base_of_v<std::exception, T> || std::is_same_v<T, std::exception_ptr>)
        return MessageOf(value);
    else if constexpr (std::is_same_v<T, Json>)
        return value.ToText();
    else if constexpr (std::is_same_v<T, QUrl>)
        return value.toString();
    else if constexpr (JsonDetail::IsA<T, std::optional>)
        return value ? TextOf(*value) : QString();
    else
        return QString(value);
}
