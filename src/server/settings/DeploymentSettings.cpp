/*
 * Turns the JSON text of a settings file into typed values that have passed their checks. ReadFile
 * loads and parses the file, and the constructor then walks through it with Setting objects, each
 * of which carries a value together with its dotted path. A reader such as Text or Address tests
 * the value first and throws a SettingsError with that path, so the first bad setting ends the
 * construction and no half-filled object remains.
 */
#include "server/settings/DeploymentSettings.h"

#include "platform/Http.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrl>

namespace Tessaron::Server {

namespace {

/// One value of the file, which knows its own name for the error message.
class Setting {
public:
    explicit Setting(Json value, QString name = {}) : _value(std::move(value)), _name(std::move(name)) {}

    // The name grows with the path: "urls" and then "baseUrl" give "urls.baseUrl". An absent key
    // is not reported here but by the reader that later asks for its value, which lets optional
    // settings be tested first.
    Setting operator[](const QString& key) const {
        return Setting(_value[key], _name.isEmpty() ? key : _name + '.' + key);
    }

    // A key that is set to null counts as absent.
    bool IsPresent() const { return !_value.IsNull(); }

    bool Flag() const {
        Expect(_value.IsBool(), "true or false");
        return _value.ToBool();
    }

    QString Text() const {
        Expect(_value.IsText() && !_value.ToText().isEmpty(), "a text that is not empty");
        return _value.ToText();
    }

    // The pattern must cover the whole text and not just a part of it. The dot also matches line
    // breaks, which PEM text contains.
    QString Matching(const QString& pattern, const QString& expected) const {
        const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern),
                                       QRegularExpression::DotMatchesEverythingOption);
        Expect(whole.match(Text()).hasMatch(), expected);
        return Text();
    }

    /// With no schemes given, any will do.
    QString Address(const QStringList& schemes = {}) const {
        // Strict mode refuses a malformed address where the default would try to repair it. The
        // host is required because "localhost:8080" parses as the scheme "localhost" with no host.
        const QUrl url(Text(), QUrl::StrictMode);
        Expect(url.isValid() && !url.scheme().isEmpty() && !url.host().isEmpty(), "a full address");
        Expect(schemes.isEmpty() || schemes.contains(url.scheme()), "an address with " + schemes.join(" or "));
        return Text();
    }

    // Paths that begin with "/" are appended to a root, so a final slash here would give "//".
    QString Root(const QStringList& schemes) const {
        Expect(!Address(schemes).endsWith('/'), "an address without a final \"/\"");
        return Text();
    }

    /// For an address that is given the token or the player's id, which may go in clear only inside this machine.
    QString Secure(const QString& scheme, const QString& plain) const {
        // With "wss" and "ws", a wss address passes for any host, and a ws address passes only
        // when its host is a loopback one.
        const QString address = Address({scheme, plain});
        Expect(QUrl(address).scheme() == scheme || Platform::IsLoopbackHost(QUrl(address).host()),
               QString("a %1 address, since it is given the player's token or id").arg(scheme));
        return address;
    }

    QString SecureRoot() const {
        Expect(!Secure("https", "http").endsWith('/'), "an address without a final \"/\"");
        return Text();
    }

private:
    // Absence is tested first, so a missing setting is reported as missing and not as one of the
    // wrong kind.
    void Expect(bool holds, const QString& expected) const {
        if (!IsPresent())
            throw SettingsError(QString("The setting \"%1\" is missing.").arg(_name));
        if (!holds)
            throw SettingsError(QString("The setting \"%1\" must be %2.").arg(_name, expected));
    }

    Json _value;
    QString _name;
};

URLTools::URL ReadUrls(const Setting& urls) {
    const QString webview = urls["webview"].Secure("https", "http");
    return {
        // Carries nothing of the player's.
        .connectionTest = urls["connectionTest"].Address({"https", "http"}),
        .socketAddress = urls["socketAddress"].Secure("wss", "ws"),
        .webview = webview.endsWith('/') ? webview : webview + '/',
        .goftinoAddress = urls["goftinoAddress"].Secure("https", "http"),
        // Without TLS there would be no key to compare with the pinned one.
        .baseUrl = urls["baseUrl"].Root({"https"}),
        .challenge = urls["challenge"].SecureRoot(),
        .store = urls["store"].SecureRoot(),
        .asset = urls["asset"].SecureRoot(),
    };
}

// The links may have any scheme, so one that opens an app instead of a web page passes too, as
// long as it has a host part.
DeploymentSettings::Store ReadStore(const Setting& store) {
    return {
        .bazaarLink = store["bazaarLink"].Address(),
        .myketLink = store["myketLink"].Address(),
        .googleLink = store["googleLink"].Address(),
        .bazaarPackage = store["bazaarPackage"].Text(),
        .myketPackage = store["myketPackage"].Text(),
        .appPackage = store["appPackage"].Text(),
    };
}

} // namespace

DeploymentSettings::DeploymentSettings(const Json& settings) {
    // The root has no name, so the paths in messages start at the first key.
    const Setting file(settings);
    urls = ReadUrls(file["urls"]);
    // Neither "-" nor a line break is in the set, so a key pasted with its PEM header or wrapped
    // over several lines is refused.
    pinnedKey = file["pinnedKey"].Matching("[A-Za-z0-9+/]+={0,2}", "one line of Base64");
    clientId = file["clientId"].Text();
    clientSecret = file["clientSecret"].Text();
    defaultPassword = file["defaultPassword"].Text();
    // Left out, it stays empty; present but empty, it is an error, since Matching goes through
    // Text.
    if (const Setting pem = file["trustedCertificate"]; pem.IsPresent())
        trustedCertificate = pem.Matching(".*-BEGIN CERTIFICATE-.+-END CERTIFICATE-.*", "a certificate as PEM text");
    store = ReadStore(file["store"]);
    ads = {.appId = file["ads"]["appId"].Text(), .placementId = file["ads"]["placementId"].Text()};
    // Names joined by dots: "app.receive" passes, while "app.receive()" and "app..receive" do not.
    pageReceiver = file["pageReceiver"].Matching(R"([A-Za-z_$][\w$]*(\.[A-Za-z_$][\w$]*)*)", "the name of a function");
    showTutorial = file["showTutorial"].Flag();
    // Absent means false, but a present value must still be a real true or false: the text "true"
    // raises an error.
    editor = file["editor"].IsPresent() && file["editor"].Flag();
}

Json DeploymentSettings::ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SettingsError(QString("The settings file %1 cannot be read: %2.").arg(path, file.errorString()));
    // The parser's own message would quote the text, secrets and all.
    const auto settings = Json::TryParse(QString::fromUtf8(file.readAll()));
    // Broken JSON, an empty file and a valid array all end here with the same message.
    if (!settings || !settings->IsObject())
        throw SettingsError(QString("The settings file %1 does not hold a JSON object.").arg(path));
    return *settings;
}

} // namespace Tessaron::Server
