#pragma once

#include "devserver/core/Router.h"
#include "devserver/core/Topic.h"

namespace DevServer {

/// Device accounts and the OAuth2 token endpoint.
class SignIn : public Topic {
public:
    explicit SignIn(World& world) : _world(world) {}

    void AddRoutes(Router& router) override;

    Account& AddPlayer(const QString& password);
    QString IssueAccessToken(int userId);

private:
    Response CreateUser(const Call& call);
    Response Token(const Call& call);
    void RequireClient(const Call& call) const;
    int UserOfPassword(const Call& call) const;
    int UserOfRefreshToken(const Call& call) const;
    QString RefreshTokenOf(int userId);

    World& _world;
};

/// What a device stores to sign in as this account.
Json Identity(const Account& account);

} // namespace DevServer
