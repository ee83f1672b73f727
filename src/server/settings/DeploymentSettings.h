#pragma once

#include "platform/core/Json.h"
#include "platform/core/Service.h"
#include "server/settings/URL.h"

namespace Tessaron::Server {

/// A settings file that cannot be used. The message names the setting and never its value.
class SettingsError : public Error {
public:
    using Error::Error;
};

/// Everything that differs between deployments; docs/settings.md describes the file.
class DeploymentSettings : public ::Service<DeploymentSettings> {
public:
    struct Store {
        QString bazaarLink;
        QString myketLink;
        QString googleLink;
        QString bazaarPackage;
        QString myketPackage;
        QString appPackage;
    };

    struct Ads {
        QString appId;
        QString placementId;
    };

    /// Both raise a SettingsError.
    explicit DeploymentSettings(const Json& settings);
    static Json ReadFile(const QString& path);

    /// As deployed; clients take theirs from URLManager.
    URLTools::URL urls;
    /// The game server's RSA key: PKCS #1, in Base64.
    QString pinnedKey;
    QString clientId;
    QString clientSecret;
    QString defaultPassword;
    /// PEM text that is trusted besides the system's authorities; may be empty.
    QString trustedCertificate;
    Store store;
    Ads ads;
    /// The script function through which web pages hear from the game.
    QString pageReceiver;
    bool showTutorial = true;
    /// A development run: debug lines are logged and no analytics are sent.
    bool editor = false;
};

} // namespace Tessaron::Server
