/*
 * Holds JSON values as shared, copy-on-write data and converts them to and from text. Parsing
 * builds a library document first and turns it into Json values recursively; Dump walks them back
 * into compact text. Readers look at the data through Peek, while Set, Remove and Append go
 * through Edit, which makes the data unshared before it changes. Null is the absence of a Value,
 * so each path has to allow for an empty pointer.
 */
#include "platform/core/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <variant>

struct Json::Value {
    std::variant<bool, qint64, double, QString, List, Table> data;
};

namespace {

using Document = nlohmann::ordered_json;

// Far beyond any real reply, and far below what the call stack can take.
constexpr int MaxDepth = 128;
// 2 to the power of 53; beyond it a double can no longer hold every whole number.
constexpr double LargestExactInteger = 9007199254740992.0;

Json FromDocument(const Document& node) {
    if (node.is_object()) {
        Json::Table members;
        for (const auto& member : node.items())
            members.Set(QString::fromStdString(member.key()), FromDocument(member.value()));
        return Json::Object(std::move(members));
    }
    if (node.is_array()) {
        Json::List items;
        for (const Document& item : node)
            items.push_back(FromDocument(item));
        return Json::Array(std::move(items));
    }
    if (node.is_string())
        return QString::fromStdString(node.get_ref<const std::string&>());
    if (node.is_boolean())
        return node.get<bool>();
    // An unsigned number above the qint64 range turns negative when read as qint64, and is then
    // kept as an approximate double. For example, 9223372036854775808 would wrap to
    // -9223372036854775808.
    if (node.is_number_float() || (node.is_number_unsigned() && node.get<qint64>() < 0))
        return node.get<double>();
    if (node.is_number())
        return node.get<qint64>();
    return {};
}

QString DumpScalar(const Document& scalar) {
    // Replaces invalid UTF-8 instead of throwing, and leaves non-ASCII characters unescaped.
    return QString::fromStdString(scalar.dump(-1, ' ', false, Document::error_handler_t::replace));
}

} // namespace

Json::Json(bool value) : _value(std::make_shared<Value>(Value{value})) {}
Json::Json(qint64 value) : _value(std::make_shared<Value>(Value{value})) {}
Json::Json(double value) : _value(std::make_shared<Value>(Value{value})) {}
Json::Json(const QString& text) : _value(std::make_shared<Value>(Value{text})) {}

template <class T>
const T* Json::Peek() const {
    // The pointer is borrowed from the shared value, so it must not be kept across an edit.
    return _value ? std::get_if<T>(&_value->data) : nullptr;
}

template <class T>
T& Json::Edit() {
    // The type is checked before anything is copied or created, so a refused edit leaves the value
    // as it was.
    if (_value && !Peek<T>())
        Refuse(std::is_same_v<T, List> ? "a list" : "an object");
    // A count of 0 means null and starts an empty T; above 1, other copies share the value and it
    // is cloned first. After `b = a`, a Set on b therefore leaves a unchanged. The clone is
    // shallow: nested values stay shared until they are edited themselves.
    if (_value.use_count() != 1)
        _value = std::make_shared<Value>(_value ? *_value : Value{T{}});
    return std::get<T>(_value->data);
}

// The value stays out of the message: it may be a secret, and messages reach the log.
void Json::Refuse(const char* expected) const {
    throw JsonError(QString(IsNull() ? "Expected %1 but found nothing" : "Expected %1").arg(expected));
}

Json Json::Object() {
    return Object({});
}

Json Json::Object(Table members) {
    Json object;
    // Edit creates the table even when there are no members, so an empty object stays distinct
    // from null.
    object.Edit<Table>() = std::move(members);
    return object;
}

Json Json::Array() {
    return Array({});
}

Json Json::Array(List items) {
    Json array;
    array.Edit<List>() = std::move(items);
    return array;
}

Json Json::Parse(const QString& text) {
    if (auto parsed = TryParse(text))
        return *parsed;
    throw JsonError("The text is not JSON");
}

// Text that is not JSON, or is nested too deeply, gives nullopt; the text `null` succeeds and
// gives a null Json.
std::optional<Json> Json::TryParse(const QString& text) {
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Document::parse_event_t, Document&) {
        // The flag has to be kept apart from the document: when the callback discards the root,
        // the library returns null, which would pass for a valid result.
        tooDeep = tooDeep || depth > MaxDepth;
        return !tooDeep;
    };
    // The final false turns off exceptions, so a syntax error comes back as a discarded document.
    const Document document = Document::parse(text.toStdString(), watchDepth, false);
    if (tooDeep || document.is_discarded())
        return std::nullopt;
    return FromDocument(document);
}

QString Json::Dump() const {
    QStringList parts;
    if (const auto* members = Peek<Table>()) {
        for (const auto& [key, value] : *members)
            parts << DumpScalar(key.toStdString()) + ':' + value.Dump();
        return '{' + parts.join(',') + '}';
    }
    if (const auto* items = Peek<List>()) {
        for (const Json& item : *items)
            parts << item.Dump();
        return '[' + parts.join(',') + ']';
    }
    if (const auto* text = Peek<QString>())
        return DumpScalar(text->toStdString());
    if (const auto* whole = Peek<qint64>())
        return QString::number(*whole);
    // A whole double keeps its fraction, as in 1.0, so parsing the text gives a double again and
    // not a qint64.
    if (const auto* real = Peek<double>())
        return DumpScalar(*real);
    if (const auto* flag = Peek<bool>())
        return *flag ? "true" : "false";
    return "null";
}

bool Json::IsBool() const {
    return Peek<bool>() != nullptr;
}

bool Json::IsNumber() const {
    return Peek<qint64>() || Peek<double>();
}

bool Json::IsText() const {
    return Peek<QString>() != nullptr;
}

bool Json::IsArray() const {
    return Peek<List>() != nullptr;
}

bool Json::IsObject() const {
    return Peek<Table>() != nullptr;
}

bool Json::Has(const QString& key) const {
    return IsObject() && Peek<Table>()->Has(key);
}

// Returns a copy, so editing the result does not reach this object: `json["a"].Set("b", 1)`
// changes only the temporary. Edit the member, then Set it back.
Json Json::operator[](const QString& key) const {
    const Json* member = IsObject() ? Peek<Table>()->Find(key) : nullptr;
    return member ? *member : Json();
}

Json Json::At(const QString& key) const {
    Json member = (*this)[key];
    if (member.IsNull())
        throw JsonError(QString("Missing \"%1\"").arg(key));
    return member;
}

Json::List Json::Items() const {
    if (const auto* items = Peek<List>())
        return *items;
    if (!IsNull())
        Refuse("a list");
    return {};
}

Json::Table Json::Members() const {
    if (const auto* members = Peek<Table>())
        return *members;
    if (!IsNull())
        Refuse("an object");
    return {};
}

int Json::Size() const {
    if (const auto* items = Peek<List>())
        return static_cast<int>(items->size());
    return IsObject() ? static_cast<int>(Peek<Table>()->size()) : 0;
}

void Json::Set(const QString& key, Json value) {
    Edit<Table>().Set(key, std::move(value));
}

void Json::Remove(const QString& key) {
    Edit<Table>().Remove(key);
}

void Json::Append(Json item) {
    Edit<List>().push_back(std::move(item));
}

QString Json::ToText() const {
    if (const auto* text = Peek<QString>())
        return *text;
    if (const auto* flag = Peek<bool>())
        return *flag ? "True" : "False";
    return IsNull() ? QString() : Dump();
}

int Json::ToInt() const {
    const qint64 whole = ToInt64();
    // Without this check the cast would silently change a value such as 2147483648.
    if (!std::in_range<int>(whole))
        Refuse("a 32-bit number");
    return static_cast<int>(whole);
}

qint64 Json::ToInt64() const {
    if (const auto* whole = Peek<qint64>())
        return *whole;
    const double real = ToDouble();
    // Accepts 3.0 but not 3.5. NaN fails the first test because it differs from itself, and
    // infinity fails the second, so the cast below stays in range. Text comes this way too:
    // "9007199254740994" is refused, although the same number unquoted is returned exactly above.
    if (real != std::trunc(real) || std::abs(real) > LargestExactInteger)
        Refuse("a whole number");
    return static_cast<qint64>(real);
}

double Json::ToDouble() const {
    if (const auto* real = Peek<double>())
        return *real;
    if (const auto* whole = Peek<qint64>())
        return static_cast<double>(*whole);
    bool parsed = false;
    const double real = IsText() ? Peek<QString>()->toDouble(&parsed) : 0;
    // Anything but text leaves parsed false, so null, flags, lists and objects are refused here.
    // The finite test refuses texts such as "inf" and "nan", which Qt does parse.
    if (!parsed || !std::isfinite(real))
        Refuse("a number");
    return real;
}

bool Json::ToBool() const {
    // Lower case matches both the "True" that ToText writes and the `true` of JSON text. Numbers
    // do not count as flags: 1 becomes "1" and is refused, as is null with its empty text.
    const QString text = ToText().trimmed().toLower();
    if (text != "true" && text != "false")
        Refuse("true or false");
    return text == "true";
}

Json Json::Unwrapped() const {
    // Removes one layer only, and text that holds no JSON, such as hello, raises a JsonError.
    return IsText() ? Parse(ToText()) : *this;
}

bool Json::operator==(const Json& other) const {
    // Null equals only null. Otherwise the stored types must match as well as the contents, so the
    // whole number 1 differs from the double 1.0.
    return _value && other._value ? _value->data == other._value->data : _value == other._value;
}
