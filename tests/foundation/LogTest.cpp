/*
 * Follows log lines from Log's calls and Qt's own messages to the recorded layout, the console's
 * list, the support file and the log reader, and checks the gesture that opens the debug console.
 * The components under test are built as small QML scenes. Some of their work waits for a step, so
 * tests call Step between sending a line and reading it back where that matters.
 */
#include "foundation/SmallSceneTest.h"
#include "foundation/core/PlayerIdentity.h"
#include "foundation/log/Console.h"
#include "foundation/log/LogReader.h"
#include "foundation/log/ShareLogClass.h"
#include "foundation/util/SavingHelper.h"
#include "platform/scene/Input.h"

#include <QDir>
#include <QThread>

#include <atomic>
#include <thread>

namespace {

using testing::ElementsAre;
using LogTest = SmallSceneTest;

// Console lines begin with a time that differs at each run, so they are compared by their tail.
// The tail is captured by value because the matcher outlives the argument.
auto EndsWith(const QString& tail) {
    return testing::Truly([tail](const QString& line) { return line.endsWith(tail); });
}

struct Sara : PlayerIdentity {
    bool HasUser() const override { return true; }
    qint64 UserId() const override { return 42; }
    QString DisplayName() const override { return "Sara"; }
    QString PhoneNumber() const override { return {}; }
    int TotalCups() const override { return 0; }
    int Level() const override { return 0; }
    int Coins() const override { return 0; }
};

TEST_F(LogTest, LinesFollowTheLayoutOnceTheSceneHasConfiguredTheLogger) {
    // With the logger closed, building the scene is not enough to configure it; that happens in
    // the step, so the error sent before the step is missing from the two lines below.
    Log::Close();
    Build("LogConfiguration {}");
    Log::Error("too early");
    Step();
    Log::Debug("too fine");
    // Placeholders are filled in order and in one pass: the value "{Status}" put in for {Body} is
    // not filled again, and {Missing}, which has no value left, stays as written.
    Log::Information("{Body} gave {Status} in {Time} s, {Missing}", "{Status}", 200, 0.25);
    // Without arguments the braces stay, so JSON can be logged as it is.
    Log::Error(R"({"title":"{x}"})");

    ASSERT_EQ(log.Lines().size(), 2);
    EXPECT_THAT(log.Lines()[0].left(23).toStdString(), testing::MatchesRegex("20..-..-.. ..:..:..\\.[0-9]{3}"));
    // The time takes 23 characters: 10 for the date, a space, 8 for the clock and 4 for the dot
    // and milliseconds.
    EXPECT_EQ(log.Lines()[0].mid(23), " [] Information  -  - {Status} gave 200 in 0.25 s, {Missing}");
    EXPECT_EQ(log.Lines()[1].mid(23), R"( [] Error  -  - {"title":"{x}"})");
}

TEST_F(LogTest, ConsoleCapturesTheGamesAndQtsMessagesWhileItIsOn) {
    Build("Console { id: capture }");
    Log::Information("kept");
    Log::Warning("dropped");
    qCritical("from Qt");
    std::thread([] { qInfo("from a thread"); }).join();
    Step();
    Console::Instance()->SetActive(false);
    Log::Error("while off");
    EXPECT_THAT(Console::Instance()->Logs(), ElementsAre(EndsWith("kept"), "from Qt", "from a thread"));

    Console::Instance()->SetActive(true);
    Console::Instance()->ClearAllLogs();
    Console::Instance()->allowShowWarnings = true;
    // Of 500 warnings the oldest falls out, which leaves #2 to #500, 499 lines.
    for (int number = 1; number <= 500; ++number)
        Log::Warning("#{Number}", number);
    EXPECT_EQ(Console::Instance()->Logs().size(), 499);
    EXPECT_THAT(Console::Instance()->Logs().first(), EndsWith("#2"));
}

TEST_F(LogTest, LinesFromManyThreadsArriveWholeAndOnlyOnTheMainThread) {
    Build("Console {}");
    bool onMainThread = true;
    Platform::SystemLog::OnMessage().Add(&scope, [&](Platform::LogType, const QString&, Platform::LogSource) {
        onMainThread = onMainThread && QThread::currentThread() == qApp->thread();
    });

    // Together they stay below what the console keeps.
    constexpr int Writers = 6;
    // 6 writers times 80 lines make 480, under the 499 the console was seen to hold.
    constexpr int LinesEach = 80;
    std::atomic<int> running = Writers;
    QSet<QString> sent;
    std::vector<std::thread> writers;
    for (int writer = 0; writer < Writers; ++writer) {
        // The expected lines go in before their writer starts, and the writers do not touch the
        // set, so it needs no lock.
        for (int line = 0; line < LinesEach; ++line)
            sent << QString("writer %1 line %2 %3").arg(writer).arg(line).arg(QString(60, 'x'));
        writers.emplace_back([writer, &running] {
            for (int line = 0; line < LinesEach; ++line)
                Log::Information("writer {Writer} line {Line} {Padding}", writer, line, QString(60, 'x'));
            --running;
        });
    }
    // The text after the last " - " is the message; the messages sent here contain no such
    // separator themselves.
    const auto messagesIn = [](const QStringList& lines) {
        QStringList messages;
        for (const QString& line : lines)
            messages << line.mid(line.lastIndexOf(" - ") + 3);
        return messages;
    };
    // The main thread reads while the others write.
    bool whole = true;
    while (running > 0) {
        Step();
        for (const QString& message : messagesIn(Console::Instance()->Logs()))
            whole = whole && sent.contains(message);
    }
    for (std::thread& writer : writers)
        writer.join();
    // Lines sent after the loop's last step still have to be brought over.
    Step();

    EXPECT_TRUE(whole);
    for (const QStringList& lines : {log.Lines(), Console::Instance()->Logs()}) {
        const QStringList messages = messagesIn(lines);
        EXPECT_EQ(messages.size(), Writers * LinesEach);
        // All 480 messages differ, so the right count together with an equal set rules out both
        // lost and doubled lines.
        EXPECT_EQ(QSet(messages.begin(), messages.end()), sent);
    }
    EXPECT_TRUE(onMainThread);
}

TEST_F(LogTest, SupportLogNamesThePlayerAndIsSharedAsAFile) {
    EXPECT_EQ(ShareLogClass::CreatTextData(), "User ID : 0\ndisplay name  : \n");

    // The player is handed to nobody: while this object exists, the support text finds it and
    // shows id 42 in place of 0.
    const Sara player;
    Build("Console {}");
    qInfo("one");
    qInfo("two");
    ShareLogClass::Share();
    const QString path = platform.device.shares.at(0).filePath;
    EXPECT_EQ(path, platform.device.DataFolder() + "/Log.txt");
    EXPECT_EQ(Tools::SavingHelper::ReadFile(path), "User ID : 42\ndisplay name  : Sara\none\n\ntwo\n\n");
}

TEST_F(LogTest, ReaderCopesWithoutALogFolder) {
    Build("LogReader {}");
    EXPECT_EQ(Logger::LogReader::Instance()->GetLogData(), "There is no log file");

    QDir(platform.device.DataFolder()).mkdir("Logs");
    Tools::SavingHelper::Save("Logs/today", "lines");
    // The same reader finds the folder that was made after it was built, so a missing folder is
    // not remembered.
    EXPECT_EQ(Logger::LogReader::Instance()->GetLogData(), "lines");
}

TEST_F(LogTest, OnlyTwoFingersSwipingDownOpenTheDebugConsole) {
    using enum Input::Touch::Phase;
    Build("TwoFingerSwipeToOpenConsole {}");
    // Each raise lists the touches of one frame, one entry per finger. Y grows upwards, so a drop
    // is passed on as a negative move. Both fingers have to fall far enough: 51 with 200 opens,
    // 200 with 50 does not.
    const auto opens = [&](float firstDrop, float secondDrop, bool thirdFinger = false) {
        const auto& touches = Input::Get().onTouches;
        touches.Raise({{Began, {}}});
        touches.Raise({{Stationary, {}}, {Began, {}}});
        if (thirdFinger)
            touches.Raise({{Moved, {}}, {Moved, {}}, {Began, {}}});
        touches.Raise({{Ended, {0, -firstDrop, 0}}, {Moved, {0, -secondDrop, 0}}});
        // The count is taken and set back to 0, so one call does not affect the next; opening
        // twice would fail as well.
        return std::exchange(platform.debugConsole.shownCount, 0) == 1;
    };
    EXPECT_TRUE(opens(51, 200));
    EXPECT_FALSE(opens(200, 50));
    EXPECT_FALSE(opens(-200, -200));
    EXPECT_FALSE(opens(200, 200, true));
}

} // namespace
