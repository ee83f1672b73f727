/*
 * Creates device accounts and trades credentials for tokens. CreateUser stores a random uuid in
 * the account and answers with it; Token then takes that uuid as the user name, or a refresh token
 * instead, and hands out a new access token. Both token tables belong to the world and are keyed
 * by the token, with the user id and the expiry time in each entry. Both routes are open, since a
 * caller has no access token before using them.
 */
#include "devserver/accounts/SignIn.h"

#include "devserver/core/World.h"

#include <QCryptographicHash>

namespace DevServer {
namespace {

constexpr qint64 AccessTokenLife = 12 * Hour;
constexpr qint64 RefreshTokenLife = 30 * Day;
constexpr int SecretDigits = 32;

// The uuid acts as a salt, so two accounts with the same password have different hashes. An
// account's uuid cannot change without its hash being made again.
QString HashPassword(const QString& uuid, const QString& password) {
    return QCryptographicHash::hash((uuid + password).toUtf8(), QCryptographicHash::Sha256).toHex();
}

// An inhabitant is turned down before the hashes are compared, so no password signs in as one.
bool HasPassword(const Account& account, const QString& password) {
    return !account.IsInhabitant() && account.passwordHash == HashPassword(account.uuid, password);
}

Refusal BadCredentials(const QString& detail) {
    return {401, "BAD_CREDENTIALS_EXCEPTION", detail};
}

} // namespace

Json Identity(const Account& account) {
    return {{"userId", account.id}, {"uuid", account.uuid}};
}

void SignIn::AddRoutes(Router& router) {
    router.AddOpen("POST", "/api/users", Bind(this, &SignIn::CreateUser));
    router.AddOpen("POST", "/oauth/token", Bind(this, &SignIn::Token));
}

Account& SignIn::AddPlayer(const QString& password) {
    Account& account = _world.AddAccount({});
    account.name = QString("مهمان %1").arg(account.id);
    account.uuid = _world.RandomHex(SecretDigits);
    // The uuid has to be set by now, because it is part of what is hashed.
    account.passwordHash = HashPassword(account.uuid, password);
    return account;
}

QString SignIn::IssueAccessToken(int userId) {
    const qint64 now = _world.Now();
    // Expired tokens of all users are swept out here, which keeps the table from growing with
    // every sign-in. The user's other tokens stay valid until their own time is up.
    std::erase_if(_world.accessTokens, [now](const auto& entry) { return entry.second.expiresAt <= now; });
    const QString token = _world.RandomHex(SecretDigits) + QString::number(_world.NextId());
    _world.accessTokens[token] = {userId, now + AccessTokenLife};
    return token;
}

Response SignIn::CreateUser(const Call& call) {
    const QString trackingCode = call.Text("trackingCode");
    const QString password = call.Text("password");
    if (trackingCode.isEmpty() || password.isEmpty())
        throw Malformed("a tracking code and a password are needed");

    // A client whose answer was lost asks again, and must not end up with two accounts.
    for (const auto& [id, account] : _world.accounts) {
        // The password is compared as well, so a request with a known tracking code but another
        // password gets an account of its own.
        if (account.trackingCode == trackingCode && HasPassword(account, password))
            return JsonReply(Identity(account));
    }
    Account& account = AddPlayer(password);
    account.trackingCode = trackingCode;
    _world.Print(QString("New player %1").arg(account.id));
    return JsonReply(Identity(account), 201);
}

Response SignIn::Token(const Call& call) {
    RequireClient(call);
    const QString grant = call.Form("grant_type");
    if (grant != u"password" && grant != u"refresh_token")
        throw Malformed("unknown grant type");
    // The grant is one of the two by now. Either lookup throws when it fails, so no token is
    // issued for a bad request.
    const int userId = grant == u"password" ? UserOfPassword(call) : UserOfRefreshToken(call);
    return JsonReply({{"access_token", IssueAccessToken(userId)},
                      {"token_type", "bearer"},
                      {"refresh_token", RefreshTokenOf(userId)},
                      {"expires_in", WholeSeconds(AccessTokenLife)},
                      {"scope", "read write"},
                      {"jti", QString::number(_world.NextId())}});
}

void SignIn::RequireClient(const Call& call) const {
    const QString credentials = _world.options.clientId + ":" + _world.options.clientSecret;
    // HTTP Basic credentials: the id and the secret joined by a colon, in Base64. An id of "a" and
    // a secret of "b" must arrive as "Basic YTpi".
    if (call.Raw().Header("Authorization") != "Basic " + credentials.toLatin1().toBase64()) {
        Refusal refusal = BadCredentials("unknown client");
        // Sets this refusal apart from a wrong password, which has the same status and code.
        refusal.fault = ClientFault::Malformed;
        throw refusal;
    }
}

int SignIn::UserOfPassword(const Call& call) const {
    const QString uuid = call.Form("username");
    const QString password = call.Form("password");
    if (call.Form("app-version").isEmpty() || !call.Form("device-model").contains('/'))
        throw Malformed("the app's version and the device's model and name are needed");
    for (const auto& [id, account] : _world.accounts) {
        if (account.uuid == uuid && HasPassword(account, password))
            return id;
    }
    throw BadCredentials("wrong user name or password");
}

int SignIn::UserOfRefreshToken(const Call& call) const {
    const auto found = _world.refreshTokens.find(call.Form("refresh_token"));
    if (found == _world.refreshTokens.end() || found->second.expiresAt <= _world.Now())
        throw BadCredentials("invalid refresh token");
    return found->second.userId;
}

// Not rotated: the client's two request paths each hold a copy and refresh independently.
QString SignIn::RefreshTokenOf(int userId) {
    const auto found = std::ranges::find_if(_world.refreshTokens,
                                            [userId](const auto& entry) { return entry.second.userId == userId; });
    const QString token = found != _world.refreshTokens.end() ? found->first : _world.RandomHex(SecretDigits);
    // The same token gets a full 30 days again on every call, so a client that refreshes at least
    // that often stays signed in.
    _world.refreshTokens[token] = {userId, _world.Now() + RefreshTokenLife};
    return token;
}

} // namespace DevServer
