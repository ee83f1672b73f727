#pragma once

#include "devserver/Http.h"
#include "devserver/core/Json.h"

#include <QStringList>

namespace DevServer {

struct Account;

/// A request on its way through a handler. Every reader refuses the request as malformed when what it reads is missing
/// or has another type.
class Call {
public:
    Call(const Request& request, QStringList parameters, Account* player);

    const Request& Raw() const { return _request; }
    /// The owner of the bearer token; not for routes that are open to all.
    Account& Player() const;
    /// Refuses with 403 unless the id is the player's.
    void RequireSelf(int userId) const;

    /// What stands in the path at the route's `index`th placeholder.
    QString PathText(int index = 0) const;
    int PathInt(int index = 0) const;

    bool HasQuery(const QString& key) const;
    QString Query(const QString& key) const;
    int QueryInt(const QString& key) const;

    /// The body, which must be a JSON object and be declared as JSON.
    const Json& Body() const;
    QString Text(const char* key) const;
    int Int(const char* key) const;
    /// A number that travels as decimal text.
    int IntText(const char* key) const;
    bool Bool(const char* key) const;
    std::vector<int> Ints(const char* key) const;

    /// A field of a form-encoded body.
    QString Form(const QString& key) const;

private:
    const Json& Member(const char* key, bool (Json::*hasType)() const noexcept) const;
    void RequireContentType(const QByteArray& type) const;

    const Request& _request;
    QStringList _parameters;
    Account* _player;
    mutable Json _body;
};

} // namespace DevServer
