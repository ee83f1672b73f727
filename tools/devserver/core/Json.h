#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace nlohmann {

template <>
struct adl_serializer<QString> {
    static void to_json(ordered_json& json, const QString& text) { json = text.toStdString(); }
    static void from_json(const ordered_json& json, QString& text) {
        text = QString::fromStdString(json.get<std::string>());
    }
};

template <typename T>
struct adl_serializer<std::optional<T>> {
    static void to_json(ordered_json& json, const std::optional<T>& value) {
        json = value ? ordered_json(*value) : ordered_json();
    }
    static void from_json(const ordered_json& json, std::optional<T>& value) {
        value = json.is_null() ? std::nullopt : std::optional(json.get<T>());
    }
};

} // namespace nlohmann

namespace DevServer {

using Json = nlohmann::ordered_json;

QByteArray Dump(const Json& json);
/// A discarded value when the text is not JSON.
Json Parse(const QByteArray& text);
/// Milliseconds since the epoch as an ISO 8601 text in UTC.
QString IsoDate(qint64 time);

/// Leaves `value` as it is when the object lacks the key.
template <typename T>
void ReadIfPresent(const Json& object, const char* key, T& value) {
    if (const auto found = object.find(key); found != object.end())
        value = found->template get<T>();
}

} // namespace DevServer

#define DEVSERVER_WRITE_FIELD(field) json[#field] = value.field;
#define DEVSERVER_READ_FIELD(field) ::DevServer::ReadIfPresent(json, #field, value.field);

/// Converts a struct to and from a JSON object under its field names. Fields that the object lacks keep their
/// defaults, so that state saved by an older build still loads. Use it in the struct's namespace.
#define DEVSERVER_JSON(Type, ...)                                                                                      \
    [[maybe_unused]] inline void to_json(::DevServer::Json& json, const Type& value) {                                 \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DEVSERVER_WRITE_FIELD, __VA_ARGS__))                                  \
    }                                                                                                                  \
    [[maybe_unused]] inline void from_json(const ::DevServer::Json& json, Type& value) {                               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DEVSERVER_READ_FIELD, __VA_ARGS__))                                   \
    }
