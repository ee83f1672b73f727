/*
 * Checks the server helpers against fixed values: the pinned certificate key, the cipher, and the
 * conversions between text, base64 and JSON.
 */
#include "server/ServerUtilities.h"

#include "platform/Crypto.h"
#include "support/game/ServerTest.h"

using namespace ServerUtilities;

namespace {

// Self-signed and valid for one day, neither of which matters to a pinned key.
constexpr auto Certificate =
    "MIIB9DCCAV2gAwIBAgIUKIM3HZDY/REQL/KPHdeiTR9zgYcwDQYJKoZIhvcNAQELBQAwDDEKMAgGA1UEAwwBdDAeFw0yNjEyMjYxODA3NDZaFw"
    "0yNjEyMjcxODA3NDZaMAwxCjAIBgNVBAMMAXQwgZ8wDQYJKoZIhvcNAQEBBQADgY0AMIGJAoGBAMj32+X28Q1gLfbDPDqTtvtpvpY3qtF4DNnv"
    "KCae4TDSKNhQghcUsZZ4Z2WkIXQQbg0J6RaaOZTptNItyf10GaK/UeE003Xbj9dhxPnfjqwNJ7IVquXa06qsQWIrWcguLYwR3f4VuaB/DD1TCG"
    "dqiNgJ7hFuV9rkyIhH/omIcBd9AgMBAAGjUzBRMB0GA1UdDgQWBBR9ndQK2z3lzQi4/NHhCH9/xL8zPjAfBgNVHSMEGDAWgBR9ndQK2z3lzQi4"
    "/NHhCH9/xL8zPjAPBgNVHRMBAf8EBTADAQH/MA0GCSqGSIb3DQEBCwUAA4GBAEQ9tbImwE6upR4n/KVRHKO+QlZ49NNjwFRmFNB9tfAacAzNYb"
    "xJ59YUo4Yw7Oc2ZB2BLft99D8AwGYy8ksiybsqBC2vePr+mNJaQdlGHTgrjUTofn5bf5M7gnVmZABVT/btvIZADCmYkRuX+A2Hpd4TyFE8SWhT"
    "pyz34ai5zpw0";
// Belongs to the certificate above, so the two have to be replaced together.
constexpr auto Key =
    "MIGJAoGBAMj32+X28Q1gLfbDPDqTtvtpvpY3qtF4DNnvKCae4TDSKNhQghcUsZZ4Z2WkIXQQbg0J6RaaOZTptNItyf10GaK/UeE003Xbj9dhxP"
    "nfjqwNJ7IVquXa06qsQWIrWcguLYwR3f4VuaB/DD1TCGdqiNgJ7hFuV9rkyIhH/omIcBd9AgMBAAE=";

using Utilities = ServerTest;

TEST_F(Utilities, AcceptsOnlyTheExactPinnedKey) {
    const QByteArray certificate = QByteArray::fromBase64(Certificate);
    settings.pinnedKey = Key;
    EXPECT_TRUE(AcceptAllCertificatesSignedWithASpecificKeyPublicKey()(certificate));
    EXPECT_FALSE(AcceptAllCertificatesSignedWithASpecificKeyPublicKey()("no certificate"));

    // Base64 is case-sensitive, so the lowered text names another key. A comparison that ignored
    // case would let it through.
    settings.pinnedKey = QString(Key).toLower();
    EXPECT_FALSE(AcceptAllCertificatesSignedWithASpecificKeyPublicKey()(certificate));
}

TEST_F(Utilities, EnciphersAsTheOpensslCommandDoes) {
    // The first two rows encipher the same text with keys of 24 and 16 bytes, so both lengths have
    // to work. Fixed results hold only while Encrypt adds nothing random.
    const std::tuple<QString, QString, QString> vectors[] = {
        {"MDEyMzQ1Njc4OWFiY2RlZkZFRENCQTk4", R"({"word":"سلام"})", "yTdoBdzivEkeLZUQTeiB4YpzQWA80xUt"},
        {"MDEyMzQ1Njc4OWFiY2RlZg==", R"({"word":"سلام"})", "2zo/ymezvWssToRcgnk9nCSJ149uDQdr"},
        {"MDEyMzQ1Njc4OWFiY2RlZkZFRENCQTk4", R"()", "Sf0DX6sXDD4="},
    };
    for (const auto& [key, plain, cipher] : vectors) {
        EXPECT_EQ(Encrypt(plain, key), cipher);
        EXPECT_EQ(Decrypt(cipher, key), plain);
    }
    // This key is five bytes long and must be refused, not padded.
    EXPECT_THROW(Encrypt("text", "c2hvcnQ="), Platform::CryptoError);
}

TEST_F(Utilities, WritesAndReadsTexts) {
    // "é" counts as the single Latin-1 byte E9, so "é:b" is three bytes and gives the four
    // characters 6Tpi. UTF-8 would make it four bytes and a longer text.
    EXPECT_EQ(ConvertToBase64("é", "b"), "Basic 6Tpi");
    // Persian letters do not exist in Latin-1, so the form with one argument needs a wider
    // encoding.
    EXPECT_EQ(GetDataFromBase64(ConvertToBase64("سلام")), "سلام");
    EXPECT_EQ(DictionaryToJson({{"Xp", "5"}, {"name", "a\"b"}}), R"({"Xp": "5","name": "a\"b"})");
    // MatchesRegex covers the whole string, so one other character or a length outside 8 to 22
    // fails.
    EXPECT_THAT(GetShortRandomString().toStdString(), testing::MatchesRegex("[A-Za-z0-9]{8,22}"));
}

} // namespace
