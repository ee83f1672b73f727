/*
 * Builds the desktop's services as members of one struct, so their declaration order is the order
 * of construction and its reverse the order of destruction. The options come first, then the
 * profile's folder and storage, then what depends on them. If a member's constructor throws, those
 * already built are destroyed again and the error reaches the creator of DesktopPlatform.
 */
#include "platform/desktop/DesktopPlatform.h"

#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/audio/SdlAudio.h"
#include "platform/desktop/kits/DesktopAds.h"
#include "platform/desktop/kits/DesktopConsole.h"
#include "platform/desktop/kits/DesktopPush.h"
#include "platform/desktop/kits/FileAnalytics.h"
#include "platform/desktop/net/NetworkHttp.h"
#include "platform/desktop/net/NetworkWebSockets.h"
#include "platform/desktop/net/Tls.h"
#include "platform/desktop/storage/ProfileFolder.h"
#include "platform/desktop/storage/ProfileStorage.h"
#include "platform/desktop/storage/UptimeClock.h"
#include "platform/desktop/web/BrowserWebViews.h"
#include "platform/log/TerminalLog.h"

#include <QStandardPaths>

namespace Platform {
namespace {

QString DataFolderOf(const DesktopOptions& options) {
    if (!options.dataFolder.isEmpty())
        return options.dataFolder;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tessaron";
}

} // namespace

struct DesktopPlatform::Services {
    // Must stay first, because the initialisers below read it.
    const DesktopOptions options;

    TerminalLog log;
    ProfileFolder folder{DataFolderOf(options), options.profile};
    SystemKeyStoreEntry keyEntry{options.profile};
    // Before the device: waiting for the key store runs Qt's event loop, which must not step frames yet.
    ProfileStorage storage{folder.Path(), keyEntry};
    UptimeClock clock{folder.Path()};
    DesktopDevice device{folder.Path(), options.isEditor};

    // Declared before http and webSockets, which receive it, so that it also outlives them.
    TlsTrust tls{options.trustedCertificate};
    NetworkHttp http{tls};
    NetworkWebSockets webSockets{tls};
    BrowserWebViews webViews;

    SdlAudio audio;
    DesktopAds ads;
    DesktopPush push;
    FileAnalytics analytics{folder.Path()};
    DesktopConsole console;
    Scope scope;

    explicit Services(DesktopOptions chosen) : options(std::move(chosen)) {
        // The handler uses audio and is tied to scope, which is declared last and therefore
        // destroyed before both audio and device.
        device.OnFocusChanged.Add(&scope, [this](bool hasFocus) { audio.SetMute(!hasFocus); });
    }
};

DesktopPlatform::DesktopPlatform(const DesktopOptions& options) : _services(std::make_unique<Services>(options)) {}

// Defaulted here because deleting Services needs its full definition.
DesktopPlatform::~DesktopPlatform() = default;

} // namespace Platform
