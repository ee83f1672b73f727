#pragma once

#include "platform/Device.h"
#include "platform/desktop/FrameTimer.h"

class Notice;

namespace Platform {

/// A desktop in the role of a phone. What needs another app becomes a notice, and sharing goes by the clipboard.
/// The app is in the background while its window is minimised or hidden: losing the keyboard is not enough, since two
/// windows on one desktop may be playing each other.
class DesktopDevice : public Device {
public:
    DesktopDevice(QString dataFolder, bool isEditor);
    ~DesktopDevice() override;

    QString TimeZoneId() const override;
    QString Model() const override;
    QString Name() const override;
    QString PlatformName() const override { return "Linux"; }
    QString AppVersion() const override;
    QString DataFolder() const override { return _dataFolder; }
    bool IsEditor() const override { return _isEditor; }

    bool HasPermission(const QString&) const override { return true; }
    Task<PermissionAnswer> RequestPermission(QString) override { co_return PermissionAnswer::Granted; }

    void ShowToast(const QString& message, bool isLong) override;
    void OpenUrl(const QString& url) override;
    void StartActivity(const Activity& activity) override;
    void Share(const ShareContent& content) override;
    void CopyToClipboard(const QString& text) override;

    /// A desktop's screen saver is left to its user.
    void KeepAwake() override {}
    void SetTargetFrameRate(int framesPerSecond) override { _frameTimer.SetRate(framesPerSecond); }
    void Quit() override;

private:
    Task<> PresentToast(QString message, double seconds);
    void SetInForeground(bool inForeground);

    QString _dataFolder;
    bool _isEditor;
    bool _isInForeground = true;
    FrameTimer _frameTimer;
    std::unique_ptr<Notice> _toast;
    Routine _toasting;
    QObject _listener;
    Scope _scope;
};

} // namespace Platform
