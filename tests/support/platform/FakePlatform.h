#pragma once

#include "support/platform/FakeAudio.h"
#include "support/platform/FakeClock.h"
#include "support/platform/FakeDevice.h"
#include "support/platform/FakeHttp.h"
#include "support/platform/FakeKits.h"
#include "support/platform/FakeStorage.h"
#include "support/platform/FakeWebSockets.h"
#include "support/platform/FakeWebViews.h"

/// Every platform service, in memory and installed for as long as this lives. It stands for the device: keep it while
/// the app is restarted, and what the app stored is still there.
struct FakePlatform {
    FakeClock clock;
    FakePreferences preferences;
    FakeProtectedStorage protectedStorage;
    ReadableStorage unreadableStorage;
    FakeDevice device;
    FakeHttp http;
    FakeWebSockets webSockets;
    FakeWebViews webViews;
    FakeAudio audio;
    FakeAds ads;
    FakePush push;
    FakeAnalytics analytics;
    FakeDebugConsole debugConsole;
};
