/*
 * Tries the routes in the order they were added and runs the first that fits. Dispatch wraps Run
 * and turns refusals and JSON errors thrown on the way into problem replies. Run checks the
 * origin, then method and path, and only then the token, so an unknown route answers 404 even to a
 * client without one. The handler gets a Call with the segments that filled the placeholders and,
 * where a token is needed, its owner.
 */
#include "devserver/core/Router.h"

#include "devserver/core/World.h"

namespace DevServer {
namespace {

// Only ASCII digits count; QChar::isDigit would let Persian ones through too.
bool IsDigits(const QString& text) {
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

/// The segments that fill the pattern's placeholders; nothing when the path does not fit.
std::optional<QStringList> Match(const QStringList& pattern, const QStringList& path) {
    if (pattern.size() != path.size())
        return std::nullopt;
    QStringList parameters;
    for (qsizetype i = 0; i < path.size(); ++i) {
        // An empty segment fills no placeholder, so the path /a/ does not fit the pattern /a/{}.
        if ((pattern[i] == u"{int}" && IsDigits(path[i])) || (pattern[i] == u"{}" && !path[i].isEmpty()))
            parameters.append(path[i]);
        else if (pattern[i] != path[i])
            return std::nullopt;
    }
    return parameters;
}

} // namespace

void Router::Add(const QByteArray& method, const QString& path, Handler handler) {
    _routes.push_back({method, path.split('/'), true, std::move(handler)});
}

void Router::AddOpen(const QByteArray& method, const QString& path, Handler handler) {
    _routes.push_back({method, path.split('/'), false, std::move(handler)});
}

Response Router::Dispatch(const Request& request) const {
    try {
        return Run(request);
    } catch (const Refusal& refusal) {
        return Problem(refusal);
    } catch (const Json::exception& error) {
        // An exception of the JSON library, such as a get of the wrong type in a handler, is
        // answered as a malformed request with a 400.
        return Problem(Malformed(error.what()));
    }
}

Response Router::Run(const Request& request) const {
    if (IsOnItsOrigin(request.url)) {
        const QStringList path = request.url.path().split('/');
        for (const Route& route : _routes) {
            if (route.method != request.method)
                continue;
            if (auto parameters = Match(route.segments, path)) {
                Account* player = route.needsToken ? &Authenticate(request) : nullptr;
                return route.handler(Call(request, std::move(*parameters), player));
            }
        }
    }
    Refusal unknown = NotFound("no route for " + request.method + " " + request.url.toString(QUrl::RemoveQuery));
    unknown.fault = ClientFault::UnknownRoute;
    return Problem(unknown);
}

bool Router::IsOnItsOrigin(const QUrl& url) const {
    const Options& options = _world.options;
    // What remains is the scheme, host and port without a slash at the end. The origins in the
    // options must be written in the same form, or no path of theirs is found.
    const QString origin = url.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (url.path().startsWith("/site/"))
        return origin == options.siteOrigin;
    if (url.path().startsWith("/outside/"))
        return origin == options.outsideOrigin;
    return origin == options.apiOrigin;
}

Account& Router::Authenticate(const Request& request) const {
    const QByteArray scheme = "Bearer ";
    const QByteArray header = request.Header("Authorization");
    if (header.startsWith(scheme)) {
        const auto found = _world.accessTokens.find(QString::fromUtf8(header.mid(scheme.size())));
        // A token is already refused in the millisecond in which it expires.
        if (found != _world.accessTokens.end() && found->second.expiresAt > _world.Now()) {
            // A valid token whose account is gone ends in the 404 that Get throws, not in a 401.
            Account& player = _world.Get(found->second.userId);
            player.lastSeenAt = _world.Now();
            return player;
        }
    }
    // An empty token is a stale one to the client, but it never leaves the header out.
    const auto fault = header.startsWith(scheme.trimmed()) ? ClientFault::None : ClientFault::Malformed;
    // The client gets the same 401 in both cases and only the fault differs: "Bearer" with nothing
    // after it gives None, a request without the header gives Malformed.
    throw Refusal{
        .status = 401, .type = "BAD_CREDENTIALS_EXCEPTION", .detail = "no valid bearer token", .fault = fault};
}

} // namespace DevServer
