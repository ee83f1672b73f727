#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace Platform {

struct DesktopOptions {
    static constexpr const char* DefaultProfile = "default";

    /// Holds one folder per profile. Empty for the user's usual place for application data.
    QString dataFolder;
    /// Each profile is a device of its own, with its own preferences and credentials.
    QString profile = DefaultProfile;
    /// In PEM form; trusted besides the system's authorities.
    QByteArray trustedCertificate;
    bool isEditor = false;
};

/// Every platform service on a Linux desktop, installed for as long as this lives, and the timer behind the frame loop.
/// The Stage must outlive it. Raises an Error, worded for the player, when the profile cannot be opened.
class DesktopPlatform {
public:
    explicit DesktopPlatform(const DesktopOptions& options);
    ~DesktopPlatform();

private:
    struct Services;
    std::unique_ptr<Services> _services;
};

} // namespace Platform
