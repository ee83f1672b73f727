/*
 * Joins a fake device to a dev server in the same process and manages accounts on it. The server
 * runs on the device's clock and prints into console, from which LastCode reads. SignIn makes the
 * account through the app's own services, while AddPlayer sends its request straight to the
 * server. The members depend on one another in order: platform and console serve the server, whose
 * addresses SettingsFile then turns into settings.
 */
#include "support/game/ServerTest.h"

#include "accounts/identity/UserRegistrationService.h"
#include "accounts/profile/ProfileService.h"
#include "platform/Crypto.h"
#include "platform/core/Checked.h"

using Tessaron::Service::Profile::ProfileService;
using Tessaron::Service::Profile::UserRegistrationService;

ServerTest::ServerTest()
    : server({.clock = [this] { return platform.clock.Now().toMSecsSinceEpoch(); },
              .print = [this](const QString& line) { console << line; }}) {}

int ServerTest::SignIn() {
    // The account has to exist before its profile can be loaded. The requests of both steps are
    // then cleared, so a test sees only those it causes itself.
    Await(UserRegistrationService::Instance()->CreateUser());
    const int userId = Await(ProfileService::Instance()->ReloadCurrentUserData()).id;
    wire.ClearRequests();
    return userId;
}

DevServer::Account& ServerTest::Me() {
    // Needs a device user, so SignIn or the app's own start must have come first.
    return server.Player(Required(UserRegistrationService::Instance()->GetUserData(), "device user").userId);
}

DevServer::Account& ServerTest::AddPlayer() {
    const Json body =
        Json::Object({{"trackingCode", Platform::Crypto::NewGuid()}, {"password", settings.defaultPassword}});
    const DevServer::Response reply = server.Handle({.method = "POST",
                                                     .url = QUrl(settings.urls.baseUrl + "/api/users"),
                                                     .headers = {{"Content-Type", "application/json"}},
                                                     .body = body.Dump().toUtf8()});
    return server.Player(Json::Parse(QString::fromUtf8(reply.body)).At("userId").ToInt());
}

QString ServerTest::LastCode() const {
    const QStringList lines = console.filter("One-time code");
    // Takes what follows the last space of the newest such line: one that ends in "is 4821" gives
    // "4821". Without any such line the index is -1, so a code must have been sent before.
    return At(lines, lines.size() - 1).section(' ', -1);
}

Json ServerTest::SettingsFile() const {
    // The constructor sets only the server's clock and print, so default options hold the same
    // client and page receiver values that the server runs with.
    const DevServer::Options defaults;
    const DevServer::Roots roots = server.ClientRoots();
    return Json::Object({
        {"urls", Json::Object({{"connectionTest", roots.connectionTest},
                               {"socketAddress", roots.socketAddress},
                               {"webview", roots.webview},
                               {"goftinoAddress", roots.goftinoAddress},
                               {"baseUrl", roots.baseUrl},
                               {"challenge", roots.challenge},
                               {"store", roots.store},
                               {"asset", roots.asset}})},
        {"pinnedKey", "bm8gY2VydGlmaWNhdGU="},
        {"clientId", defaults.clientId},
        {"clientSecret", defaults.clientSecret},
        {"defaultPassword", "test-device-pass"},
        {"store", Json::Object({{"bazaarLink", "https://bazaar.test/tessaron"},
                                {"myketLink", "https://myket.test/tessaron"},
                                {"googleLink", "https://play.test/tessaron"},
                                {"bazaarPackage", "test.bazaar"},
                                {"myketPackage", "test.myket"},
                                {"appPackage", "test.tessaron"}})},
        {"ads", Json::Object({{"appId", "test-app"}, {"placementId", "test-placement"}})},
        {"pageReceiver", defaults.pageReceiver},
        {"showTutorial", false},
    });
}
