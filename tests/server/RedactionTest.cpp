/*
 * Checks what Redact replaces with asterisks before text is logged, and as importantly what it
 * leaves readable. The first cases hide by key name or by the shape of a phone number, in JSON and
 * in loose text. Long text is also shortened. The last test creates a device, whose own uuid and
 * number must then be hidden in any of the spellings listed.
 */
#include "server/Redaction.h"
#include "server/auth/DeviceCredentials.h"

#include <gtest/gtest.h>

using Tessaron::Server::Redact;

TEST(Redaction, HidesSecretsAndNothingElse) {
    // Names count as a whole: "code" is hidden, while "errorCode", "trackingCode" and "zipcode"
    // stay. A null stays null, an empty string is still masked, and an object under a secret name
    // is replaced entirely. JSON inside a string is searched too. A phone number has to stand
    // alone: the twelve digits under "at" are one too many.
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
    // The limit applies after masking. "p" becomes "***", two characters longer, so 10026
    // characters grow to 10028, of which 5932 are beyond the first 4096.
    EXPECT_TRUE(logged.endsWith(QString("(%1 more characters left out)").arg(json.size() + 2 - 4096)));
    // Text of exactly the limit is returned whole, without a note.
    EXPECT_EQ(Redact(QString(4096, 'y')), QString(4096, 'y'));
}

namespace {

// Redact is never handed this object; it is enough that one exists. The fields are public so that
// a test can change them while it lives.
class ThisDevice : public Tessaron::Server::DeviceCredentials {
public:
    QString GetUuid() const override { return StoredUuid(); }
    QString GetPassword() const override { return "p"; }
    QString StoredUuid() const override { return uuid; }
    QString StoredPhoneNumber() const override { return phone; }

    QString uuid = "9f2c41d0-7b3e-4c55-a1e2-0d6f3b8c9e17";
    QString phone = "09123456789";
};

} // namespace

TEST(Redaction, HidesTheDevicesOwnUuidAndNumberWhereverTheyStand) {
    ThisDevice device;
    // The uuid is found without hyphens and in capitals, the number with its country code, an
    // escaped plus, spaces or hyphens. A masked JSON number turns into a string. The eleven digits
    // 91234567890 stay, since the device's number merely begins alike.
    const std::pair<QString, QString> cases[] = {
        {R"({"detail":"user 9f2c41d0-7b3e-4c55-a1e2-0d6f3b8c9e17 not found"})", R"({"detail":"user *** not found"})"},
        {"https://a.test/users/9F2C41D07B3E4C55A1E20D6F3B8C9E17/profile", "https://a.test/users/***/profile"},
        {"No account for 9f2c41d0-7b3e-4c55-a1e2-0d6f3b8c9e17.", "No account for ***."},
        {"https://a.test/x?to=%2B989123456789&n=1", "https://a.test/x?to=***&n=1"},
        {"sent to 989123456789 and 0912 345 6789, +98 912-345-6789", "sent to *** and ***, ***"},
        {R"({"to":989123456789,"again":9123456789,"n":91234567890})", R"({"to":"***","again":"***","n":91234567890})"},
        // Others' numbers in the forms that only the device's own is known by, and another uuid, stay.
        {"98912765432 9f2c41d0-7b3e-4c55-a1e2-0d6f3b8c9e18", "98912765432 9f2c41d0-7b3e-4c55-a1e2-0d6f3b8c9e18"},
    };
    for (const auto& [text, logged] : cases)
        EXPECT_EQ(Redact(text), logged) << text.toStdString();

    // The new values must take effect without a new device. Even a short uuid is matched as a
    // whole, so "short-12" stays, and an empty phone number must match nothing.
    device.uuid = "short-1";
    device.phone.clear();
    EXPECT_EQ(Redact("user short-1 and short-12 and 989123456789"), "user *** and short-12 and 989123456789");
}
