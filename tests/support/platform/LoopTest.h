#pragma once

#include "platform/core/FrameLoop.h"
#include "platform/core/Json.h"

#include <QStringList>

#include <gtest/gtest.h>

inline void PrintTo(const Json& json, std::ostream* out) {
    *out << json.Dump().toStdString();
}

/// A fresh frame loop that the test steps by hand. The test fails on a Qt warning or an unobserved error.
class LoopTest : public testing::Test {
public:
    static constexpr double Frame = 1.0 / 60;
    static constexpr double DefaultPatience = 30;

    /// Runs one frame.
    static void Step(double seconds = Frame);
    /// Runs after each frame; the bench draws and times frames with it.
    static inline std::function<void()> afterFrame;
    /// Runs frames until so many seconds have passed.
    static void Advance(double seconds);
    /// Runs frames until the condition holds; false when it still does not after `patience` seconds.
    [[nodiscard]] static bool AdvanceUntil(const std::function<bool()>& condition, double patience = DefaultPatience);

    /// Runs frames until the task ends, and gives its value or throws its error.
    template <class T>
    static T Await(Task<T> task, double patience = 120) {
        if (!AdvanceUntil([&] { return task.IsDone(); }, patience))
            throw std::logic_error("The task did not end");
        return task.Result();
    }

    /// The unobserved errors so far; taking them marks them as expected.
    QStringList TakeUnobserved() { return std::exchange(_unobserved, {}); }

protected:
    LoopTest();
    ~LoopTest() override;

    /// Ends the scene and the process lifetime, as quitting the app does.
    static void EndLifetimes();
    void TearDown() override;

    /// Owns the test's own tasks and handlers.
    Scope scope;

private:
    QStringList _unobserved;
};
