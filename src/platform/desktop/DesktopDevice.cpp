/*
 * Stands in for a phone's device services with Qt's window, clipboard and desktop calls. Window
 * visibility drives the foreground state, and only a real change raises an event. Messages to the
 * player go through ShowToast, which keeps a single toast task running in the scope and reuses one
 * notice.
 */
#include "platform/desktop/DesktopDevice.h"

#include "platform/Localization.h"
#include "platform/core/FrameLoop.h"
#include "platform/desktop/overlay/Notice.h"
#include "platform/desktop/overlay/Overlay.h"
#include "platform/scene/Stage.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimeZone>

namespace Platform {
namespace {

constexpr double ShortToast = 2;
constexpr double LongToast = 3.5;

QString Translated(const QString& key) {
    // A key without a translation is shown as it is.
    return Localization::Get().Find(key).value_or(key);
}

} // namespace

DesktopDevice::DesktopDevice(QString dataFolder, bool isEditor)
    : _dataFolder(std::move(dataFolder)), _isEditor(isEditor) {
    // Both connections use _listener as their context, so they end when it is destroyed.
    QObject::connect(&Stage::Get().Window(), &QWindow::visibilityChanged, &_listener,
                     [this](QWindow::Visibility state) {
                         SetInForeground(state != QWindow::Hidden && state != QWindow::Minimized);
                     });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &_listener, [this] { OnQuitting.Raise(); });
}

// Defaulted here, where Notice is a complete type. Members are destroyed in reverse order, so
// _scope ends a waiting toast task before _toast is deleted.
DesktopDevice::~DesktopDevice() = default;

QString DesktopDevice::TimeZoneId() const {
    return QTimeZone::systemTimeZoneId();
}

QString DesktopDevice::Model() const {
    return QSysInfo::prettyProductName();
}

QString DesktopDevice::Name() const {
    return QSysInfo::machineHostName();
}

QString DesktopDevice::AppVersion() const {
    return QCoreApplication::applicationVersion();
}

void DesktopDevice::ShowToast(const QString& message, bool isLong) {
    // Without this, the earlier toast's delay would run out and hide the new message too soon.
    _toasting.Stop();
    _toasting = _scope.Run(PresentToast(message, isLong ? LongToast : ShortToast));
}

Task<> DesktopDevice::PresentToast(QString message, double seconds) {
    // Built on first use and then kept. The task starts at once, so the notice is already shown
    // when ShowToast returns.
    if (!_toast)
        _toast = BuildOverlay<Notice>("Toast");
    _toast->SetMessage(message);
    _toast->SetShown(true);
    co_await RealDelay(seconds);
    _toast->SetShown(false);
}

void DesktopDevice::OpenUrl(const QString& url) {
    // Addresses come from the server, and the desktop would run a local file.
    const QUrl address(url.trimmed());
    // An address without a scheme, such as shop/page, or an empty one counts as relative and is
    // refused too.
    if (address.isRelative() || address.isLocalFile()) {
        qCritical() << "Refused to open an address that is no link";
    } else if (!QDesktopServices::openUrl(address)) {
        // When the desktop cannot open the link, the player still gets it to paste elsewhere.
        CopyToClipboard(url);
        ShowToast(Translated("SYSTEM_LINK_COPIED"), true);
    }
}

void DesktopDevice::StartActivity(const Activity&) {
    ShowToast(Translated("SYSTEM_PHONE_ONLY"), true);
}

void DesktopDevice::Share(const ShareContent& content) {
    QStringList parts{content.subject, content.text, content.url, content.filePath};
    // Drops the empty parts, so a share with just a text and a link gives two lines and no blank
    // ones.
    parts.removeAll(QString());
    CopyToClipboard(parts.join('\n'));
    ShowToast(Translated("SYSTEM_SHARE_COPIED") + '\n' + parts.join('\n'), true);
}

void DesktopDevice::CopyToClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

void DesktopDevice::Quit() {
    // Queued, so the quit runs from the event loop after the caller has returned.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void DesktopDevice::SetInForeground(bool inForeground) {
    // Stores the new state and compares the old one: going from windowed to maximised stays true
    // and raises nothing.
    if (std::exchange(_isInForeground, inForeground) != inForeground)
        OnFocusChanged.Raise(inForeground);
}

} // namespace Platform
