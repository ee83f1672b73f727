#pragma once

#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/DebugConsole.h"
#include "platform/Push.h"
#include "platform/core/OrderedMap.h"

#include <QStringList>

/// A video stays on screen until the test ends it in one of three ways.
class FakeAds : public Platform::Ads {
public:
    void Configure(const QString& id) override { appId = id; }
    void PrepareRewarded(const QString& placement) override;
    // Showing a video doesn't use it up: a prepared placement stays loaded for as long as
    // hasVideos holds.
    bool IsLoaded(const QString& placement) const override { return hasVideos && prepared.contains(placement); }
    void Show(const QString& placement) override;

    // The flag tells the app whether the video was watched to its end. All three endings need a
    // video on screen.
    void Finish() { OnRewardedClosed.Raise(TakeShowing(), true); }
    void CloseEarly() { OnRewardedClosed.Raise(TakeShowing(), false); }
    void Fail(const QString& reason) { OnError.Raise(TakeShowing(), reason); }

    bool hasVideos = true;
    QString appId;
    QStringList prepared;
    /// The placement on screen.
    std::optional<QString> showing;
    // Counts each call of Show, even one that replaces a video still on screen.
    int shownCount = 0;

private:
    QString TakeShowing();

    Scope _scope;
};

class FakePush : public Platform::Push {
public:
    Task<Platform::PushStatus> CheckAndFixDependencies() override;
    Task<> Subscribe(QString topic) override;
    Task<QString> GetToken() override;
    void SetTokenRegistrationOnInit(bool enabled) override { registersOnInit = enabled; }

    // Reaches the app only when checkError is empty, for the error is thrown first.
    Platform::PushStatus status = Platform::PushStatus::Available;
    QString token = "fake-push-token";
    /// When set, that operation fails with this text.
    std::optional<QString> checkError;
    std::optional<QString> subscribeError;
    std::optional<QString> tokenError;

    // Failed checks count too.
    int checkCount = 0;
    // Holds successful subscriptions only; a topic subscribed twice is listed twice.
    QStringList topics;
    bool registersOnInit = false;
};

class FakeAnalytics : public Platform::Analytics {
public:
    struct Entry {
        QString name;
        /// Numbers are written in decimal.
        TextMap parameters;
    };

    void SetCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    // Events are recorded even while collection is off, so a test that cares must look at
    // collectionEnabled itself.
    void LogEvent(const QString& name, const Platform::AnalyticsParameters& parameters) override;
    void InitializeSecondKit() override { secondKitInitialized = true; }

    /// The parameters of each event of that name, oldest first.
    std::vector<TextMap> Named(const QString& name) const;

    std::vector<Entry> events;
    bool collectionEnabled = false;
    bool secondKitInitialized = false;
};

class FakeDebugConsole : public Platform::DebugConsole {
public:
    void Show() override { ++shownCount; }

    int shownCount = 0;
};
