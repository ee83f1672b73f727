#pragma once

#include "platform/core/OrderedMap.h"

#include <memory>
#include <optional>

/// Text that is not JSON, or a value that is not what its reader needs.
class JsonError : public Error {
public:
    using Error::Error;
};

/// A JSON value, and the game's free-form key/value table. Objects keep their key order; copies are cheap.
/// Every conversion is checked and raises a JsonError. For typed records see JsonRecord.h.
class Json {
public:
    using List = std::vector<Json>;
    using Table = OrderedMap<QString, Json>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value);
    Json(int value) : Json(qint64{value}) {}
    Json(qint64 value);
    Json(double value);
    Json(const QString& text);
    Json(const char* text) : Json(QString(text)) {}

    static Json Object();
    static Json Object(Table members);
    static Json Array();
    static Json Array(List items);

    static Json Parse(const QString& text);
    static std::optional<Json> TryParse(const QString& text);
    /// Compact: no white space.
    QString Dump() const;

    bool IsNull() const { return !_value; }
    bool IsBool() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    /// Whether this is an object with that key, even if its value is null.
    bool Has(const QString& key) const;
    /// The member, or null when there is none or this is no object.
    Json operator[](const QString& key) const;
    /// The member; an error when it is absent or null.
    Json At(const QString& key) const;

    /// Null counts as empty. The copies keep a loop over a temporary safe.
    List Items() const;
    Table Members() const;
    /// The number of items or members; 0 for anything else.
    int Size() const;

    /// Null turns into an object or an array on first use.
    void Set(const QString& key, Json value);
    void Remove(const QString& key);
    void Append(Json item);

    /// Text as it is, null as the empty text, "True" or "False", and anything else as JSON. Never fails.
    QString ToText() const;
    /// Servers send numbers and flags both bare and as text; these accept either.
    int ToInt() const;
    qint64 ToInt64() const;
    double ToDouble() const;
    bool ToBool() const;
    /// A text read as the JSON that it holds; any other value as it is.
    Json Unwrapped() const;

    bool operator==(const Json& other) const;

private:
    struct Value;

    template <class T>
    const T* Peek() const;
    template <class T>
    T& Edit();
    [[noreturn]] void Refuse(const char* expected) const;

    std::shared_ptr<Value> _value;
};
