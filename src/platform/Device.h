#pragma once

#include "platform/core/Event.h"
#include "platform/core/Service.h"

namespace Platform {

enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };

/// A screen of another app, such as a store's rating page.
struct Activity {
    static constexpr const char* ActionEdit = "android.intent.action.EDIT";
    static constexpr const char* ActionView = "android.intent.action.VIEW";

    QString package;
    QString action;
    QString data;

    bool operator==(const Activity&) const = default;
};

/// What the share sheet passes on; any field may be empty.
struct ShareContent {
    QString subject;
    QString text;
    QString url;
    QString filePath;

    bool operator==(const ShareContent&) const = default;
};

/// The machine that the app runs on, and the other apps on it.
class Device : public Service<Device> {
public:
    /// Such as "Asia/Tehran".
    virtual QString TimeZoneId() const = 0;
    virtual QString Model() const = 0;
    virtual QString Name() const = 0;
    /// Such as "Android" or "Linux".
    virtual QString PlatformName() const = 0;
    virtual QString AppVersion() const = 0;
    /// An existing folder for the app's own files.
    virtual QString DataFolder() const = 0;
    /// Whether the app runs as it does inside the development editor.
    virtual bool IsEditor() const = 0;

    virtual bool HasPermission(const QString& permission) const = 0;
    virtual Task<PermissionAnswer> RequestPermission(QString permission) = 0;

    virtual void ShowToast(const QString& message, bool isLong) = 0;
    /// Opens the address outside the app.
    virtual void OpenUrl(const QString& url) = 0;
    virtual void StartActivity(const Activity& activity) = 0;
    virtual void Share(const ShareContent& content) = 0;
    virtual void CopyToClipboard(const QString& text) = 0;

    virtual void KeepAwake() = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    /// Asks the app to end; the caller goes on until it returns to the frame loop.
    virtual void Quit() = 0;

    /// False when the app goes to the background, true when it comes back.
    Event<bool /*hasFocus*/> OnFocusChanged;
    /// The app is about to end.
    Event<> OnQuitting;
};

} // namespace Platform
