#pragma once

#include "platform/core/Json.h"

/// Readers for the player card, which shows what a reply has and leaves the rest empty.
namespace LenientJson {

/// The object, or the object that a text holds; otherwise an empty one.
inline Json Table(const Json& value) {
    const Json table = value.IsText() ? Json::TryParse(value.ToText()).value_or(Json()) : value;
    return table.IsObject() ? table : Json::Object();
}

/// 0 for anything but a whole number.
inline int Count(const Json& value) {
    return value.ToText().toInt();
}

} // namespace LenientJson
