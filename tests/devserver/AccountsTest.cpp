#include "ServiceTest.h"

namespace DevServer {
namespace {

class Accounts : public ServiceTest {
protected:
    Reply Grant(const QString& form, const QString& clientSecret = Options().clientSecret) {
        const QByteArray client = (options.clientId + ":" + clientSecret).toLatin1().toBase64();
        return Send({"POST",
                     options.apiOrigin + "/oauth/token",
                     {{"Content-Type", "application/x-www-form-urlencoded"}, {"authorization", "Basic " + client}},
                     form.toUtf8()});
    }

    static QString PasswordForm(const QString& uuid, const QString& password) {
        return "grant_type=password&username=" + uuid + "&password=" + password + "&app-version=1&device-model=a%2Fb";
    }

    int StatusWith(const QJsonValue& token) {
        return Send({"GET",
                     options.apiOrigin + "/api/rules",
                     {{"Authorization", "Bearer " + token.toString().toUtf8()}}})
            .status;
    }

    QString Own(const QString& pattern) const { return pattern.arg(userId); }
};

TEST_F(Accounts, ADeviceGetsOneAccountAndSignsInOnlyWithItsPassword) {
    const QJsonObject device = {{"trackingCode", "abc"}, {"password", "a b&c"}};
    const Reply created = Send("POST", "/api/users", device);
    EXPECT_EQ(Send("POST", "/api/users", device).json, created.json);

    const QString uuid = created["uuid"].toString();
    EXPECT_EQ(Grant(PasswordForm(uuid, "wrong")).status, 401);
    EXPECT_EQ(Grant(PasswordForm("", "")).status, 401);
    EXPECT_EQ(Grant(PasswordForm(uuid, "a+b%26c"), "wrong").status, 401);
    EXPECT_EQ(StatusWith(Grant(PasswordForm(uuid, "a+b%26c"))["access_token"]), 200);
}

TEST_F(Accounts, TokensSurviveARestartAndARefreshTokenServesMoreThanOnce) {
    const Reply tokens = Grant(PasswordForm(Player().uuid, "secret"));
    const QString refresh = "grant_type=refresh_token&refresh_token=" + tokens["refresh_token"].toString();
    Restart();
    EXPECT_EQ(StatusWith(tokens["access_token"]), 200);

    now += Day;
    EXPECT_EQ(StatusWith(tokens["access_token"]), 401);
    EXPECT_EQ(StatusWith(Grant(refresh)["access_token"]), 200);
    EXPECT_EQ(StatusWith(Grant(refresh)["access_token"]), 200);

    server->ExpireTokens(true);
    EXPECT_EQ(Grant(refresh).status, 401);
}

TEST_F(Accounts, WhatNoCorrectClientSendsIsRefusedAndMarked) {
    const QString info = options.apiOrigin + "/api/user/info";
    const QByteArray body = Own(R"({"id":"%1"})").toUtf8();
    const Headers headers = PlayerHeaders();
    const std::pair<Request, ClientFault> cases[] = {
        {{"POST", info, headers, body}, ClientFault::None},
        {{"GET", info, headers, body}, ClientFault::UnknownRoute},
        {{"POST", info + "/", headers, body}, ClientFault::UnknownRoute},
        {{"POST", options.siteOrigin + "/api/user/info", headers, body}, ClientFault::UnknownRoute},
        {{"POST", info, {headers[0]}, body}, ClientFault::Malformed},
        {{"POST", info, {headers[1]}, body}, ClientFault::Malformed},
        {{"POST", info, headers, Own(R"({"id":%1})").toUtf8()}, ClientFault::Malformed},
        {{"POST", info, headers, "null"}, ClientFault::Malformed},
    };
    for (const auto& [request, fault] : cases) {
        SCOPED_TRACE((request.method + " " + request.url.toEncoded() + " " + request.body).toStdString());
        const Reply reply = Send(request);
        EXPECT_EQ(reply.fault, fault);
        EXPECT_EQ(reply.status == 200, fault == ClientFault::None);
    }
}

TEST_F(Accounts, ANumberIsRegisteredAndRestoredOnlyWithItsCode) {
    const QString number = "09123456789";
    const QString restore = "/api/users/verified-user?phoneNumber=" + number + "&code=";
    const QJsonObject phone = {{"phoneNumber", number}};
    EXPECT_EQ(Send("POST", "/api/users/send-code-to-verified-user", phone).status, 404);
    EXPECT_EQ(Send("POST", Own("/api/users/%1/register-phone-number"), {{"phoneNumber", "09x23456789"}}).status, 400);

    Send("POST", Own("/api/users/%1/register-phone-number"), phone);
    const QString verify = Own("/api/users/%1/verify-phone-number");
    EXPECT_EQ(Send("POST", verify, {{"phoneNumber", number}, {"code", "0000"}}).status, 400);
    EXPECT_EQ(Send("POST", verify, {{"phoneNumber", number}, {"code", server->LastOneTimeCode()}}).status, 200);

    const int owner = std::exchange(userId, server->AddPlayer("secret").id);
    EXPECT_EQ(Send("POST", Own("/api/users/%1/register-phone-number"), phone).status, 409);
    EXPECT_TRUE(Send("POST", "/api/user/info", {{"id", QString::number(owner)}})["results"]["cell_phone"].isNull());

    Send("POST", "/api/users/send-code-to-verified-user", phone);
    EXPECT_EQ(Send("GET", restore + "secret").status, 400);
    EXPECT_EQ(Send("GET", restore + server->LastOneTimeCode())["userId"].toInt(), owner);
    now += Hour;
    EXPECT_EQ(Send("GET", restore + server->LastOneTimeCode()).status, 400);
}

TEST_F(Accounts, TheFirstRenameIsFreeAndALaterOneIsPaidOnce) {
    const auto rename = [&](const QString& name) {
        return Send("POST", Own("/api/user/%1/"), {{"display_name", name}});
    };
    Player().coins = server->CurrentEconomy().renameCoins;
    EXPECT_EQ(rename("سارا")["results"]["display_name"].toString(), "سارا");
    EXPECT_EQ(rename("نیلوفر")["results"]["coins"].toInt(-1), 0);
    EXPECT_EQ(rename("نیلوفر")["errorCode"].toInt(-1), 0);
    EXPECT_TRUE(rename("پروانه")["results"].isUndefined());
    EXPECT_EQ(Player().name, "نیلوفر");
}

TEST_F(Accounts, OnlyAnOwnedAvatarCanBeWornAndOnlyByItsOwner) {
    const QJsonObject priced = {{"avatarName", "AVATAR_13"}};
    EXPECT_NE(Send("POST", Own("/api/user/%1"), priced)["errorCode"].toInt(), 0);
    Player().items.insert("AVATAR_13");
    EXPECT_EQ(Send("POST", QString("/api/user/%1").arg(server->AddPlayer("other").id), priced).status, 403);
    EXPECT_EQ(Send("POST", Own("/api/user/%1"), priced)["results"]["avatarName"].toString(), "AVATAR_13");
}

TEST_F(Accounts, TheConfigurationVersionRisesExactlyWhenTheContentChanges) {
    const auto version = [&] { return Send("GET", "/api/config/95")["results"]["value"].toString().toInt(); };
    const int first = version();
    Restart();
    EXPECT_EQ(version(), first);
    server->SetConfiguration("updating", "1");
    EXPECT_EQ(version(), first + 1);
    Restart();
    EXPECT_EQ(version(), first + 2);
    server->CurrentEconomy().normal.hintPrices = {1};
    EXPECT_EQ(version(), first + 3);
}

} // namespace
} // namespace DevServer
