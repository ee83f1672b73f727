/*
 * Gives a test a fresh frame loop that moves when stepped. The constructor resets the loop and
 * installs the listeners, TearDown ends what the test started, and the destructor removes the
 * listeners before it judges the errors collected.
 */
#include "support/platform/LoopTest.h"

#include "platform/core/Lifetime.h"
#include "platform/core/Random.h"
#include "platform/log/SystemLog.h"

#include <QCoreApplication>

namespace {

bool IsEnvironmentNoise(const QString& message) {
    return message.contains("XDG_RUNTIME_DIR") || message.contains("This plugin does not support") ||
           message.startsWith("QWebEngine") || message.contains("No suitable graphics backend");
}

void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // A fatal message fails the test even when its text matches the noise list.
    if ((type == QtWarningMsg && !IsEnvironmentNoise(message)) || type == QtFatalMsg)
        ADD_FAILURE() << "Qt warning: " << message;
}

} // namespace

LoopTest::LoopTest() {
    FrameLoop::Reset();
    Random::Seed(1);
    Platform::SystemLog::SetQtListener(FailOnWarning);
    Unobserved::SetListener([this](const QString& message) { _unobserved << message; });
}

LoopTest::~LoopTest() {
    Unobserved::SetListener({});
    Platform::SystemLog::SetQtListener(nullptr);
    EXPECT_TRUE(_unobserved.isEmpty()) << "Unobserved errors: " << _unobserved.join("; ");
}

// Here rather than in the destructor, so that the fakes of derived fixtures outlive what uses them.
void LoopTest::TearDown() {
    scope.EndScope();
    EndLifetimes();
}

void LoopTest::EndLifetimes() {
    Lifetime::Scene().End();
    Lifetime::Process().End();
}

void LoopTest::Step(double seconds) {
    FrameLoop::Step(seconds);
    // Objects given to deleteLater go here, at the end of the frame, without waiting for an event
    // loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (afterFrame)
        afterFrame();
}

void LoopTest::Advance(double seconds) {
    // Rounded to whole frames: 0.2 seconds gives 12.
    for (int frames = qRound(seconds / Frame); frames > 0; --frames)
        Step();
}

bool LoopTest::AdvanceUntil(const std::function<bool()>& condition, double patience) {
    for (int frames = qRound(patience / Frame); frames > 0 && !condition(); --frames)
        Step();
    // Asked once more, since the last frame may have fulfilled it.
    return condition();
}
