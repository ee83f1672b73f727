#pragma once

#include "platform/core/JsonRecord.h"

namespace Helpers::HashtableHelper {

/// The value as text; empty when the key is absent or its value null.
inline QString GetHashtable(const Json& table, const QString& key) {
    return table[key].ToText();
}

} // namespace Helpers::HashtableHelper

namespace Tools::HashtableUtils {

/// Nothing when the key is absent, as opposed to a value that is null.
inline std::optional<Json> TryGetValue(const Json& table, const QString& key) {
    return table.Has(key) ? std::optional(table[key]) : std::nullopt;
}

} // namespace Tools::HashtableUtils

namespace Helpers::ShopItemsHelper {

/// The first table whose "purchaseType" is the name of the purchase type; null when there is none.
Json GetDictionary(NamedEnum auto purchaseType, const Json::List& tables) {
    for (const Json& table : tables) {
        if (table["purchaseType"].ToText() == NameOf(purchaseType))
            return table;
    }
    return {};
}

} // namespace Helpers::ShopItemsHelper
