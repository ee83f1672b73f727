/*
 * Keeps key-value pairs in one vector and searches it from the front, so lookups, insertions and
 * removals take time in proportion to the size. Set looks a key up before adding it, which keeps
 * every key to a single entry. Pointers and references into the map last only until an insertion
 * or removal moves the entries.
 */
#pragma once

#include "platform/core/Error.h"

#include <algorithm>
#include <vector>

/// A small map that keeps its keys in the order of first insertion.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries)
            Set(key, value);
    }

    void Set(const Key& key, Value value) {
        // A known key keeps its place: setting a, b and then a again leaves the order a, b, with
        // a's new value.
        if (Value* known = Find(key))
            *known = std::move(value);
        else
            _entries.emplace_back(key, std::move(value));
    }

    void Remove(const Key& key) {
        std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; });
    }

    const Value* Find(const Key& key) const {
        const auto entry = std::find_if(begin(), end(), [&](const Entry& each) { return each.first == key; });
        return entry == end() ? nullptr : &entry->second;
    }
    // The cast only undoes the const that as_const added to reach the other overload.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    bool Has(const Key& key) const { return Find(key) != nullptr; }

    /// Raises an ArgumentError for an unknown key.
    const Value& At(const Key& key) const {
        if (const Value* value = Find(key))
            return *value;
        if constexpr (std::is_enum_v<Key>)
            throw ArgumentError(QString("Missing key %1").arg(static_cast<int>(key)));
        else
            throw ArgumentError(QString("Missing key %1").arg(key));
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    // Order counts: the same pairs inserted in another order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

using TextMap = OrderedMap<QString, QString>;
