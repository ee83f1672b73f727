/*
 * Checks that the device's user id and phone number are masked in log output, whichever way a line
 * gets there. One text holding both is sent through five routes. After each, the test log, the
 * support log and what Qt's listener heard are searched for the originals.
 */
#include "accounts/identity/UserRegistrationService.h"
#include "foundation/log/Console.h"
#include "foundation/log/ShareLogClass.h"
#include "platform/ProtectedStorage.h"
#include "support/game/GameTest.h"

#include <thread>

using Tessaron::Service::Profile::UserRegistrationService;

namespace {

/// What Qt's message handler hands on to a listener.
QStringList heard;

void Hear(QtMsgType, const QMessageLogContext&, const QString& message) {
    heard << message;
}

class MaskedLines : public GameTest {
protected:
    void SetUp() override {
        LaunchToMenu();
        platform.protectedStorage.SetString(UserRegistrationService::PhoneNumberKey, "09120000001");
        // Warnings too, so that the support log shows what reached it rather than what it leaves out.
        Console::Instance()->allowShowWarnings = true;
    }
};

TEST_F(MaskedLines, NoWayOfWritingALineShowsTheDevicesOwnUuidOrNumber) {
    const QString uuid = Me().uuid;
    ASSERT_FALSE(uuid.isEmpty());
    // Both values are written differently from how they are stored: the id in capitals, and
    // 09120000001 in its international form with spaces. Masking that compared exact text would
    // miss them.
    const QString text = "user " + uuid.toUpper() + " at +98 912 000 0001";
    const std::pair<const char*, std::function<void()>> paths[] = {
        {"the logger", [&] { Log::Warning("The server says: {Message}", text); }},
        {"Qt's warning", [&] { qWarning().noquote() << text; }},
        {"Qt's message from another thread", [&] { std::thread([&] { qInfo().noquote() << text; }).join(); }},
        {"an unobserved error", [&] { Unobserved::Report(std::make_exception_ptr(Error(text))); }},
        {"the platform's own log", [&] { Platform::SystemLog::Write(Platform::LogType::Error, text); }},
    };
    // The listener in place is kept and put back after the loop, since the warnings written here
    // are intended.
    const QtMessageHandler failOnWarning = Platform::SystemLog::SetQtListener(Hear);
    for (const auto& [path, write] : paths) {
        SCOPED_TRACE(path);
        // All three places are emptied, so a line from an earlier route cannot satisfy or fail the
        // checks of this one.
        log.Clear();
        Console::Instance()->ClearAllLogs();
        heard.clear();
        write();
        Step();

        const QString supportLog = ShareLogClass::CreatTextData();
        // The masked line has to be present, because a route that lost its message would pass the
        // searches below.
        EXPECT_TRUE(log.Contains("user *** at ***")) << log.Text().toStdString();
        EXPECT_TRUE(supportLog.contains("user *** at ***")) << supportLog.toStdString();
        for (const QString& place : {log.Text(), supportLog, heard.join('\n')}) {
            EXPECT_FALSE(place.contains(uuid, Qt::CaseInsensitive)) << place.toStdString();
            EXPECT_FALSE(place.contains("912 000 0001")) << place.toStdString();
        }
    }
    Platform::SystemLog::SetQtListener(failOnWarning);
    // Of the five routes only the unobserved error leaves an entry, and taking it here accounts
    // for it.
    EXPECT_EQ(TakeUnobserved().size(), 1);
}

} // namespace
