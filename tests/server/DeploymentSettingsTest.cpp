/*
 * Checks which settings DeploymentSettings accepts, starting from the object that SettingsFile
 * gives and changing values in it through With. A rejected value must raise a SettingsError that
 * quotes the dotted path of the setting. Accepted values are read back, including those of the
 * JSON example in the guide.
 */
#include "support/game/ServerTest.h"

#include <QFile>

using Tessaron::Server::DeploymentSettings;
using Tessaron::Server::SettingsError;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using Settings = ServerTest;

// Recurses one path segment at a time: for "urls.store" it sets "store" in object["urls"], then
// puts that result back under "urls". Callers must use the returned object.
Json With(Json object, const QString& path, const Json& value) {
    const QString key = path.section('.', 0, 0);
    object.Set(key, path.contains('.') ? With(object[key], path.section('.', 1), value) : value);
    return object;
}

TEST_F(Settings, NameWhatIsMissingOrMalformed) {
    const std::pair<QString, Json> cases[] = {
        {"urls.asset", nullptr},
        {"urls.baseUrl", "http://game.test"},
        {"urls.store", "https://store.test/"},
        {"urls.socketAddress", "https://game.test"},
        // Each of these is given the token or the player's id.
        {"urls.store", "http://store.test"},
        {"urls.asset", "http://127.0.0.2.test"},
        {"urls.asset", "http://localhost@asset.test"},
        {"urls.challenge", "http://[::2]"},
        {"urls.webview", "http://pages.test/"},
        {"urls.goftinoAddress", "http://chat.test"},
        {"urls.socketAddress", "ws://game.test/socket"},
        {"store.myketLink", "myket"},
        {"pinnedKey", "not base64!"},
        {"clientSecret", ""},
        {"ads.appId", 7},
        {"trustedCertificate", "server.pem"},
        {"pageReceiver", "alert(1);f"},
        {"showTutorial", "yes"},
    };
    for (const auto& [name, value] : cases) {
        const Json file = With(SettingsFile(), name, value);
        EXPECT_THAT([&] { const DeploymentSettings read(file); },
                    ThrowsMessage<SettingsError>(HasSubstr('"' + name.toStdString() + '"')));
    }
    // The failed constructions above must not displace the settings that Find returns.
    EXPECT_EQ(DeploymentSettings::Find(), &settings);
    EXPECT_THROW(DeploymentSettings::ReadFile(TESSARON_SOURCE_DIR "/absent.json"), SettingsError);
    // This path exists but holds no JSON, a different failure from the absent file.
    EXPECT_THROW(DeploymentSettings::ReadFile(TESSARON_SOURCE_DIR "/CMakeLists.txt"), SettingsError);
}

TEST_F(Settings, PlainAddressesAreAcceptedInsideThisMachine) {
    Json file = SettingsFile();
    file = With(file, "urls.store", "http://127.0.0.1:8080/store");
    file = With(file, "urls.socketAddress", "ws://localhost:8080/socket");
    file = With(file, "urls.webview", "http://[::1]:8081");
    // The connection test may use plain http even to a host outside this machine.
    file = With(file, "urls.connectionTest", "http://example.org/ping");
    const DeploymentSettings read(file);
    EXPECT_EQ(read.urls.store, "http://127.0.0.1:8080/store");
    // An address without a path gains a slash, while the store's, which has one, stays as written.
    EXPECT_EQ(read.urls.webview, "http://[::1]:8081/");
}

TEST_F(Settings, TheDocumentedExampleIsAccepted) {
    QFile guide(TESSARON_SOURCE_DIR "/docs/settings.md");
    ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
    // Takes the text between the first json fence and the fence that closes it.
    const DeploymentSettings read(Json::Parse(QString(guide.readAll()).section("```json", 1).section("```", 0, 0)));
    EXPECT_EQ(read.urls.store, "https://store.example.org");
    EXPECT_TRUE(read.showTutorial);
    EXPECT_FALSE(read.editor);
}

} // namespace
