/*
 * Keeps the certificate, the secrets and the ports of a server in one JSON file and derives a
 * client's settings from them. Load gives back the saved values or makes up new ones; Host then
 * opens its listeners, puts the ports it really got in the fields and calls Save. ClientSettings
 * comes after that, as the addresses in its options contain those ports.
 */
#include "devserver/main/Deployment.h"

#include "devserver/main/Files.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <stdexcept>

namespace DevServer {
namespace {

constexpr int ClientSecretLength = 53;
constexpr int DefaultPasswordLength = 16;

// A number from 0 to 35 is a single digit in base 36, such as 10 as "a" and 35 as "z", so the text
// grows by one character a turn and ends at exactly `length`.
QString RandomSecret(int length) {
    constexpr int Base = 36;
    QString secret;
    while (secret.size() < length)
        secret += QString::number(QRandomGenerator::system()->bounded(Base), Base);
    return secret;
}

} // namespace

Deployment Deployment::Load(const QString& path) {
    const QByteArray text = ReadFile(path);
    // An empty file counts as a missing one. The ports stay 0, with which Listener takes any free
    // port.
    if (text.isEmpty())
        return {Certificate::Generate(), RandomSecret(ClientSecretLength), RandomSecret(DefaultPasswordLength)};

    // Text that is not a JSON object gives an empty object here, so the first lookup of a string
    // below throws.
    const QJsonObject saved = QJsonDocument::fromJson(text).object();
    // A missing secret stops the start and is not made up anew, because clients that hold the
    // earlier settings would no longer match.
    const auto string = [&](const QString& key) {
        if (!saved[key].isString())
            throw std::runtime_error((path + " has no " + key).toStdString());
        return saved[key].toString();
    };
    // A missing port becomes 0 and so means any free one; unlike the strings, it can be chosen
    // again.
    const auto port = [&](const QString& key) { return static_cast<quint16>(saved[key].toInt()); };
    return {.certificate = {string("certificate").toLatin1(), string("privateKey").toLatin1(),
                            string("pinnedKey").toLatin1()},
            .clientSecret = string("clientSecret"),
            .defaultPassword = string("defaultPassword"),
            .apiPort = port("apiPort"),
            .sitePort = port("sitePort"),
            .outsidePort = port("outsidePort")};
}

// The keys must stay the same as those that Load reads. PEM and Base64 are plain ASCII, so nothing
// is lost on the way through QString and back through Latin-1.
void Deployment::Save(const QString& path) const {
    const QJsonObject saved = {{"certificate", QString(certificate.certificatePem)},
                               {"privateKey", QString(certificate.privateKeyPem)},
                               {"pinnedKey", QString(certificate.pinnedKey)},
                               {"clientSecret", clientSecret},
                               {"defaultPassword", defaultPassword},
                               {"apiPort", apiPort},
                               {"sitePort", sitePort},
                               {"outsidePort", outsidePort}};
    WriteFile(path, QJsonDocument(saved).toJson());
}

// Two sources meet here: the addresses, the client's id and secret and the page receiver come from
// the options, the rest from this deployment. The certificate is included since, being
// self-signed, it has no authority behind it that a client could already know. The private key
// stays out.
QByteArray Deployment::ClientSettings(const Options& options, bool showTutorial) const {
    const Roots roots = options.ClientRoots();
    const QJsonObject urls = {{"connectionTest", roots.connectionTest},
                              {"socketAddress", roots.socketAddress},
                              {"webview", roots.webview},
                              {"goftinoAddress", roots.goftinoAddress},
                              {"baseUrl", roots.baseUrl},
                              {"challenge", roots.challenge},
                              {"store", roots.store},
                              {"asset", roots.asset}};
    const QJsonObject store = {{"bazaarLink", "https://example.org/bazaar/tessaron"},
                               {"myketLink", "https://example.org/myket/tessaron"},
                               {"googleLink", "https://example.org/play/tessaron"},
                               {"bazaarPackage", "org.example.bazaar"},
                               {"myketPackage", "org.example.myket"},
                               {"appPackage", "org.example.tessaron"}};
    const QJsonObject settings = {{"urls", urls},
                                  {"pinnedKey", QString(certificate.pinnedKey)},
                                  {"clientId", options.clientId},
                                  {"clientSecret", options.clientSecret},
                                  {"defaultPassword", defaultPassword},
                                  {"trustedCertificate", QString(certificate.certificatePem)},
                                  {"store", store},
                                  {"ads", QJsonObject{{"appId", "dev-app"}, {"placementId", "dev-rewarded-video"}}},
                                  {"pageReceiver", options.pageReceiver},
                                  {"showTutorial", showTutorial}};
    return QJsonDocument(settings).toJson();
}

} // namespace DevServer
