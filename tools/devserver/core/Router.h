#pragma once

#include "devserver/core/Call.h"
#include "devserver/core/Replies.h"

#include <functional>

namespace DevServer {

class World;

/// Finds the handler of a request. Method, origin and path must match exactly, down to a trailing slash.
///
/// In a route's path, `{int}` stands for a segment of digits and `{}` for any segment. Paths under /site/ and /outside/
/// belong to the origins of those names, all others to the API's.
class Router {
public:
    using Handler = std::function<Response(const Call&)>;

    explicit Router(World& world) : _world(world) {}

    /// A route that needs a valid bearer token.
    void Add(const QByteArray& method, const QString& path, Handler handler);
    /// A route that is open to all.
    void AddOpen(const QByteArray& method, const QString& path, Handler handler);

    Response Dispatch(const Request& request) const;

private:
    struct Route {
        QByteArray method;
        QStringList segments;
        bool needsToken;
        Handler handler;
    };

    bool IsOnItsOrigin(const QUrl& url) const;
    Account& Authenticate(const Request& request) const;
    Response Run(const Request& request) const;

    World& _world;
    std::vector<Route> _routes;
};

/// A member function as a route's handler: `router.Add("GET", "/api/rules", Bind(this, &Configuration::Rules))`.
template <typename Owner, typename Method>
Router::Handler Bind(Owner* owner, Method method) {
    return [owner, method](const Call& call) { return (owner->*method)(call); };
}

} // namespace DevServer
