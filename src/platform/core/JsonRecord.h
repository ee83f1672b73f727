#pragma once

#include "platform/core/Json.h"

#include <QStringList>

#include <tuple>

/// Makes a struct a JSON record whose keys are its field names, written in this order:
///
///     struct Problem {
///         QString title;
///         int status = 0;
///         JSON_FIELDS(title, status)
///     };
///
/// Reading ignores unknown keys and leaves a missing or null key at the field's default. A field is a bool, int,
/// qint64, float, double, QString, Json, enum or record, or a vector, optional, shared_ptr or OrderedMap of these.
/// A record may add `void CheckRead() const`, which reading calls last and which raises a JsonError to refuse it.
#define JSON_FIELDS(...)                                                                                               \
    static QStringList JsonKeys() {                                                                                    \
        return JsonDetail::SplitNames(#__VA_ARGS__);                                                                   \
    }                                                                                                                  \
    auto JsonFields() {                                                                                                \
        return std::tie(__VA_ARGS__);                                                                                  \
    }                                                                                                                  \
    auto JsonFields() const {                                                                                          \
        return std::tie(__VA_ARGS__);                                                                                  \
    }

/// The same for a record that adds fields to a base record.
#define JSON_FIELDS_AFTER(Base, ...)                                                                                   \
    static QStringList JsonKeys() {                                                                                    \
        return Base::JsonKeys() + JsonDetail::SplitNames(#__VA_ARGS__);                                                \
    }                                                                                                                  \
    auto JsonFields() {                                                                                                \
        return std::tuple_cat(Base::JsonFields(), std::tie(__VA_ARGS__));                                              \
    }                                                                                                                  \
    auto JsonFields() const {                                                                                          \
        return std::tuple_cat(Base::JsonFields(), std::tie(__VA_ARGS__));                                              \
    }

/// Names the values 0, 1, 2... of an enum, in its namespace. It is then read by name or number, and written by name.
/// An enum without names travels as a number.
#define JSON_ENUM(Type, ...)                                                                                           \
    inline QStringList EnumNames(Type) {                                                                               \
        return JsonDetail::SplitNames(#__VA_ARGS__);                                                                   \
    }

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) { EnumNames(value); };

/// The name of an enum value, or its number when it has none.
template <NamedEnum T>
QString NameOf(T value) {
    return EnumNames(value).value(static_cast<int>(value), QString::number(static_cast<int>(value)));
}

template <class T>
T FromJson(const Json& json);
template <class T>
Json ToJson(const T& value);

namespace JsonDetail {

inline QStringList SplitNames(const char* names) {
    return QString(names).remove(' ').split(',');
}

template <class T, template <class...> class Template>
constexpr bool IsA = false;
template <template <class...> class Template, class... Arguments>
constexpr bool IsA<Template<Arguments...>, Template> = true;

template <class Record, class Visitor>
void ForEachField(Record& record, Visitor visit) {
    static const QStringList keys = Record::JsonKeys();
    auto key = keys.begin();
    std::apply([&](auto&... fields) { (visit(*key++, fields), ...); }, record.JsonFields());
}

template <class T>
T ReadEnum(const Json& json) {
    if constexpr (NamedEnum<T>) {
        const QStringList names = EnumNames(T{});
        for (int index = 0; index < names.size(); ++index) {
            if (names[index].compare(json.ToText(), Qt::CaseInsensitive) == 0)
                return static_cast<T>(index);
        }
    }
    return static_cast<T>(json.ToInt());
}

template <class T>
T ReadRecord(const Json& json) {
    if (!json.IsObject())
        throw JsonError("Expected an object");
    T record{};
    ForEachField(record, [&]<class Field>(const QString& key, Field& field) {
        if (const Json member = json[key]; !member.IsNull())
            field = FromJson<Field>(member);
    });
    // A record whose fields are each well formed may still be unusable as a whole.
    if constexpr (requires { record.CheckRead(); })
        record.CheckRead();
    return record;
}

} // namespace JsonDetail

/// Null gives T's default; a value of the wrong shape raises a JsonError.
template <class T>
T FromJson(const Json& json) {
    using namespace JsonDetail;
    if (json.IsNull())
        return T{};
    if constexpr (std::is_same_v<T, Json>) {
        return json;
    } else if constexpr (std::is_same_v<T, bool>) {
        return json.ToBool();
    } else if constexpr (std::is_same_v<T, int>) {
        return json.ToInt();
    } else if constexpr (std::is_same_v<T, qint64>) {
        return json.ToInt64();
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(json.ToDouble());
    } else if constexpr (std::is_same_v<T, QString>) {
        if (json.IsArray() || json.IsObject())
            throw JsonError("Expected a text");
        return json.ToText();
    } else if constexpr (std::is_enum_v<T>) {
        return ReadEnum<T>(json);
    } else if constexpr (IsA<T, std::optional>) {
        return FromJson<typename T::value_type>(json);
    } else if constexpr (IsA<T, std::shared_ptr>) {
        using Element = std::remove_const_t<typename T::element_type>;
        return std::make_shared<Element>(FromJson<Element>(json));
    } else if constexpr (IsA<T, std::vector> || IsA<T, QList>) {
        T list;
        for (const Json& item : json.Items())
            list.push_back(FromJson<typename T::value_type>(item));
        return list;
    } else if constexpr (IsA<T, OrderedMap>) {
        T map;
        for (const auto& [key, value] : json.Members())
            map.Set(FromJson<typename T::Entry::first_type>(key), FromJson<typename T::Entry::second_type>(value));
        return map;
    } else {
        return ReadRecord<T>(json);
    }
}

template <class T>
T ParseJson(const QString& text) {
    return FromJson<T>(Json::Parse(text));
}

template <class T>
Json ToJson(const T& value) {
    using namespace JsonDetail;
    if constexpr (NamedEnum<T>) {
        return NameOf(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (IsA<T, std::optional> || IsA<T, std::shared_ptr>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (IsA<T, std::vector> || IsA<T, QList>) {
        Json list = Json::Array();
        for (const auto& item : value)
            list.Append(ToJson(item));
        return list;
    } else if constexpr (IsA<T, OrderedMap>) {
        Json object = Json::Object();
        for (const auto& [key, member] : value)
            object.Set(ToJson(key).ToText(), ToJson(member));
        return object;
    } else if constexpr (std::is_constructible_v<Json, T>) {
        return Json(value);
    } else {
        Json object = Json::Object();
        ForEachField(value, [&](const QString& key, const auto& field) { object.Set(key, ToJson(field)); });
        return object;
    }
}
