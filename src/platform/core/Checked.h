#pragma once

#include "platform/core/Error.h"

#include <iterator>

/// The element at an index that came from outside the program.
template <class List>
decltype(auto) At(List&& list, qint64 index) {
    if (index < 0 || index >= std::ssize(list))
        throw ArgumentError(QString("Index %1 is outside a list of %2").arg(index).arg(std::ssize(list)));
    return list[index];
}

/// The value of an optional or a pointer that the outside world may have left empty.
template <class Nullable>
decltype(auto) Required(Nullable&& value, const char* what) {
    if (!value)
        throw ArgumentError(QString("Missing %1").arg(what));
    return *value;
}
