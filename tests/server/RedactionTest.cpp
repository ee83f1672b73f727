#include "server/Redaction.h"

#include <gtest/gtest.h>

using Tessaron::Server::Redact;

TEST(Redaction, HidesSecretsAndNothingElse) {
    const std::pair<QString, QString> cases[] = {
        {R"({"trackingCode":"t","password":"a\"b\\","n":1})", R"({"trackingCode":"t","password":"***","n":1})"},
        {R"({"errorCode":0, "code" : 1234})", R"({"errorCode":0, "code" : ***})"},
        {R"([{"encryption_key":"k/+="},{"refresh_token":""}])",
         R"([{"encryption_key":"***"},{"refresh_token":"***"}])"},
        {R"({"access_token":"cut sho)", R"({"access_token":"***)"},
        {R"(f('{"key":"accessToken","data":"{\"token\":\"a\\\"b\",\"n\":1}"}');)",
         R"(f('{"key":"accessToken","data":"{\"token\":\"***\",\"n\":1}"}');)"},
        {R"(f('{\"data\":{\"token\":\"abc\"}}');)", R"(f('{\"data\":{\"token\":\"***\"}}');)"},
        {"https://a.test/x?phoneNumber=0912&code=12%2634&zipcode=5",
         "https://a.test/x?phoneNumber=0912&code=***&zipcode=5"},
        {"https://a.test/#access_token=abc.d", "https://a.test/#access_token=***"},
        {R"({"detail":"Invalid refresh token: ab-c.d"})", R"({"detail":"Invalid refresh token: ***"})"},
        {"Authorization: Bearer ab.c", "Authorization: Bearer ***"},
    };
    for (const auto& [text, logged] : cases)
        EXPECT_EQ(Redact(text), logged);
}
