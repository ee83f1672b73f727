/*
 * Checks that the push token reaches the server once, and that a failing push service costs
 * nothing but log lines. The fake platform raises tokens and messages or reports errors, and the
 * tests then count requests and search the log.
 */
#include "app/FirebaseNotificationManager.h"
#include "platform/scene/Scenes.h"
#include "support/game/GameTest.h"

namespace {

using PushRegistration = GameTest;

TEST_F(PushRegistration, SendsTheTokenOncePerRunAndNeverLogsIt) {
    LaunchToMenu();
    platform.push.OnTokenReceived.Raise(platform.push.token);
    platform.push.OnMessageReceived.Raise("the office");
    // Neither the repeated token nor a reloaded scene may send it again within one run.
    Scenes::Get().Reload();
    AwaitMenu();

    ASSERT_EQ(wire.Count("/user/gcm/"), 1);
    EXPECT_EQ(wire.Last("/user/gcm/").body, R"({"registration_id":"fake-push-token","cloud_message_type":"FCM"})");
    EXPECT_EQ(platform.push.topics, QStringList{"TestTopic"});
    EXPECT_TRUE(platform.push.registersOnInit);
    EXPECT_TRUE(log.Contains("Received a new message from: the office"));
    EXPECT_FALSE(log.Contains(platform.push.token));
}

TEST_F(PushRegistration, FailuresAreOnlyLoggedAndTheEditorDoesNothing) {
    const auto run = [this] {
        Restart();
        FirebaseNotificationManager::Instance();
        Advance(0.3);
    };
    platform.device.isEditor = true;
    run();
    // The editor case comes first, as the later runs do check and would raise the count.
    EXPECT_EQ(platform.push.checkCount, 0);

    platform.device.isEditor = false;
    platform.push.status = Platform::PushStatus::UnavailableMissing;
    run();
    EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_TRUE(platform.push.topics.isEmpty());

    platform.push.status = Platform::PushStatus::Available;
    // Both fail at once, since each failure must have a log line of its own.
    platform.push.subscribeError = platform.push.tokenError = "no service";
    run();
    EXPECT_TRUE(log.Contains("SubscribeAsync encountered an error: no service"));
    EXPECT_TRUE(log.Contains("GetTokenAsync failed: no service"));
    EXPECT_EQ(wire.Count("/user/gcm/"), 0);
}

} // namespace
