/*
 * Answers the app's questions about the phone from fields that a test can set, and keeps what the
 * app does to the phone in other fields for the test to read. Nothing leaves the process except
 * files in a temporary folder. Only permissions feed back: a granted request changes what
 * HasPermission says afterwards.
 */
#pragma once

#include "platform/Device.h"
#include "platform/core/FrameLoop.h"

#include <QStringList>
#include <QTemporaryDir>

/// A phone in Tehran that records what the app asks of it.
class FakeDevice : public Platform::Device {
public:
    struct Toast {
        QString message;
        bool isLong = false;

        // Lets a test compare the recorded toasts with expected ones as whole values.
        bool operator==(const Toast&) const = default;
    };

    QString TimeZoneId() const override { return timeZoneId; }
    QString Model() const override { return "TestModel"; }
    QString Name() const override { return "TestDevice"; }
    QString PlatformName() const override { return "Android"; }
    QString AppVersion() const override { return appVersion; }
    QString DataFolder() const override { return _folder.path(); }
    bool IsEditor() const override { return isEditor; }

    bool HasPermission(const QString& permission) const override { return grantedPermissions.contains(permission); }
    Task<Platform::PermissionAnswer> RequestPermission(QString permission) override {
        // Recorded before the wait and whatever the answer, so repeated requests show up as
        // repeated entries.
        requestedPermissions << permission;
        co_await NextFrame();
        // The answer is read after the frame, so a test can still change it while the request is
        // pending. A refusal leaves earlier grants in place.
        if (permissionAnswer == Platform::PermissionAnswer::Granted)
            grantedPermissions << permission;
        co_return permissionAnswer;
    }

    void ShowToast(const QString& message, bool isLong) override { toasts.push_back({message, isLong}); }
    void OpenUrl(const QString& url) override { openedUrls << url; }
    void StartActivity(const Platform::Activity& activity) override { activities.push_back(activity); }
    void Share(const Platform::ShareContent& content) override { shares.push_back(content); }
    // Only the latest text is kept, unlike the toasts and addresses, which pile up.
    void CopyToClipboard(const QString& text) override { clipboard = text; }

    void KeepAwake() override { keptAwake = true; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void Quit() override { quitRequested = true; }

    QString timeZoneId = "Asia/Tehran";
    QString appVersion = "1.0.0";
    bool isEditor = false;
    Platform::PermissionAnswer permissionAnswer = Platform::PermissionAnswer::Granted;

    QStringList grantedPermissions;
    QStringList requestedPermissions;
    std::vector<Toast> toasts;
    QStringList openedUrls;
    std::vector<Platform::Activity> activities;
    std::vector<Platform::ShareContent> shares;
    QString clipboard;
    bool keptAwake = false;
    // Stays 0 until the app asks for a rate.
    int targetFrameRate = 0;
    bool quitRequested = false;

private:
    // The folder is created with this object and deleted with it, so files last across a restart
    // of the app only while the same device is kept.
    QTemporaryDir _folder;
};
