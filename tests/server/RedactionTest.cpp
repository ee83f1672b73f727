#include "server/Redaction.h"

#include <gtest/gtest.h>

using Tessaron::Server::Redact;

TEST(Redaction, HidesSecretsAndNothingElse) {
    const std::pair<QString, QString> cases[] = {
        // JSON is read, so its form comes out compact.
        {R"({"trackingCode":"t","password":"a\"b\\","n":1})", R"({"trackingCode":"t","password":"***","n":1})"},
        {R"({"errorCode":0, "code" : 1234, "token": null})", R"({"errorCode":0,"code":"***","token":null})"},
        {R"([{"encryption_key":{"k":"/+="}},{"refresh_token":""}])",
         R"([{"encryption_key":"***"},{"refresh_token":"***"}])"},
        {R"({"userId":7,"uuid":"9f2c","cell_phone":"09121234567","mobile":"09121234567","name":"09"})",
         R"({"userId":7,"uuid":"***","cell_phone":"***","mobile":"***","name":"09"})"},
        {R"({"key":"accessToken","data":"{\"token\":\"a\\\"b\",\"n\":1}"})",
         R"({"key":"accessToken","data":"{\"token\":\"***\",\"n\":1}"})"},
        {R"({"detail":"No user with number 09121234567 or +989121234567","at":"091212345678"})",
         R"({"detail":"No user with number *** or ***","at":"091212345678"})"},
        // Text that is not JSON as a whole is searched.
        {R"({"access_token":"cut sho)", R"({"access_token":"***)"},
        {R"(f('{"key":"accessToken","data":"{\"token\":\"a\\\"b\",\"n\":1}"}');)",
         R"(f('{"key":"accessToken","data":"{\"token\":\"***\",\"n\":1}"}');)"},
        {R"(f('{\"data\":{\"token\":\"abc\"}}');)", R"(f('{\"data\":{\"token\":\"***\"}}');)"},
        {"https://a.test/x?phoneNumber=0912&code=12%2634&zipcode=5",
         "https://a.test/x?phoneNumber=***&code=***&zipcode=5"},
        {"grant_type=password&username=9f2c-41&password=p", "grant_type=password&username=***&password=***"},
        {"https://a.test/#access_token=abc.d", "https://a.test/#access_token=***"},
        {R"({"detail":"Invalid refresh token: ab-c.d"})", R"({"detail":"Invalid refresh token: ***"})"},
        {"Authorization: Bearer ab.c", "Authorization: Bearer ***"},
        {"sent to 09121234567.", "sent to ***."},
    };
    for (const auto& [text, logged] : cases)
        EXPECT_EQ(Redact(text), logged);
}

TEST(Redaction, CutsALongTextAndSaysHowMuchIsLeftOut) {
    const QString json = R"({"body":")" + QString(10'000, 'x') + R"(","password":"p"})";
    const QString logged = Redact(json);
    EXPECT_LT(logged.size(), 4200);
    EXPECT_TRUE(logged.startsWith(R"({"body":"xxx)"));
    EXPECT_TRUE(logged.endsWith(QString("(%1 more characters left out)").arg(json.size() + 2 - 4096)));
    EXPECT_EQ(Redact(QString(4096, 'y')), QString(4096, 'y'));
}
