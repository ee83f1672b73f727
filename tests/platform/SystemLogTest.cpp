#include "platform/log/SystemLog.h"
#include "platform/core/Error.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <thread>
#include <unistd.h>

namespace {

struct HideSecret : Platform::LineMask {
    QString Apply(const QString& line) const override { return QString(line).replace("s3cret", "***"); }
};

/// What the process writes to its standard error stream while the action runs.
QString StandardErrorOf(const std::function<void()>& action) {
    QTemporaryFile file;
    if (!file.open())
        return "cannot capture";
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(file.handle(), STDERR_FILENO);
    action();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    file.seek(0);
    return QString::fromUtf8(file.readAll());
}

// Before the platform installs an output, and after it is gone, Qt prints its messages itself.
TEST(SystemLog, QtsMessagesAreMaskedWhereNoOutputIsInstalled) {
    ASSERT_FALSE(Platform::LogOutput::Find());
    // As the program does first thing.
    Platform::SystemLog::Install();
    const HideSecret mask;
    const QString printed = StandardErrorOf([] {
        qWarning("a warning of s3cret");
        std::thread([] { qInfo("a thread's s3cret"); }).join();
        Unobserved::Report(std::make_exception_ptr(Error("an error of s3cret")));
    });
    EXPECT_FALSE(printed.contains("s3cret")) << printed.toStdString();
    for (const char* line : {"a warning of ***", "a thread's ***", "Unobserved error: an error of ***"})
        EXPECT_TRUE(printed.contains(line)) << line;
}

} // namespace
