/*
 * Reads the parts of a request for a handler and throws a refusal for a bad one, so the handler
 * gets a value of the type it asked for or stops there. Path, query and form values are text,
 * which ToInt converts where a number is wanted. JSON members go through Member, which takes them
 * from the body that Body parses on first use.
 */
#include "devserver/core/Call.h"

#include "devserver/core/Account.h"
#include "devserver/core/Replies.h"

#include <QUrlQuery>

namespace DevServer {
namespace {

// Also refuses what does not fit an int, so a segment of digits that the router let through, such
// as 99999999999, still ends in a 400.
int ToInt(const QString& text, const QString& name) {
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (!isNumber)
        throw Malformed(name + " is not a number");
    return number;
}

QString Field(const QUrlQuery& fields, const QString& key) {
    if (!fields.hasQueryItem(key))
        throw Malformed(key + " is missing");
    return fields.queryItemValue(key, QUrl::FullyDecoded);
}

} // namespace

Call::Call(const Request& request, QStringList parameters, Account* player)
    : _request(request), _parameters(std::move(parameters)), _player(player) {}

Account& Call::Player() const {
    Q_ASSERT(_player);
    return *_player;
}

void Call::RequireSelf(int userId) const {
    if (userId != Player().id)
        throw Refusal{403, "ILLEGAL_ARGUMENT", "the token belongs to another user"};
}

QString Call::PathText(int index) const {
    return _parameters.at(index);
}

int Call::PathInt(int index) const {
    return ToInt(PathText(index), "an id in the path");
}

bool Call::HasQuery(const QString& key) const {
    return QUrlQuery(_request.url).hasQueryItem(key);
}

QString Call::Query(const QString& key) const {
    return Field(QUrlQuery(_request.url), key);
}

int Call::QueryInt(const QString& key) const {
    return ToInt(Query(key), key);
}

// A parsed object is kept, so later readers do not parse again. _body starts as null, and bad text
// gives a discarded value; neither is an object, so the same test serves before and after parsing.
const Json& Call::Body() const {
    if (!_body.is_object()) {
        RequireContentType("application/json");
        _body = Parse(_request.body);
    }
    if (!_body.is_object())
        throw Malformed("the body is not a JSON object");
    return _body;
}

QString Call::Text(const char* key) const {
    return Member(key, &Json::is_string).get<QString>();
}

int Call::Int(const char* key) const {
    return Member(key, &Json::is_number_integer).get<int>();
}

int Call::IntText(const char* key) const {
    return ToInt(Text(key), key);
}

bool Call::Bool(const char* key) const {
    return Member(key, &Json::is_boolean).get<bool>();
}

std::vector<int> Call::Ints(const char* key) const {
    const Json& list = Member(key, &Json::is_array);
    if (!std::all_of(list.begin(), list.end(), [](const Json& item) { return item.is_number_integer(); }))
        throw Malformed(QString(key) + " is not a list of numbers");
    return list.get<std::vector<int>>();
}

// In a form, + means a space, but QUrlQuery leaves it as it is. The replacement comes before the
// decoding, so a real plus sent as %2B survives: a+b%2Bc gives "a b+c".
QString Call::Form(const QString& key) const {
    RequireContentType("application/x-www-form-urlencoded");
    return Field(QUrlQuery(QString::fromUtf8(_request.body).replace('+', "%20")), key);
}

// The reference points into the cached body, so it must not outlive this Call.
const Json& Call::Member(const char* key, bool (Json::*hasType)() const noexcept) const {
    const auto found = Body().find(key);
    if (found == Body().end() || !((*found).*hasType)())
        throw Malformed(QString(key) + " is missing or has the wrong type");
    return *found;
}

// Compares only the start, so a charset after the type is accepted.
void Call::RequireContentType(const QByteArray& type) const {
    if (!_request.Header("Content-Type").startsWith(type))
        throw Malformed("the content type is not " + type);
}

} // namespace DevServer
