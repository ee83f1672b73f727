/*
 * Checks the life of coroutine tasks on the frame loop: who owns them, when they resume, where
 * their errors go and how they are cancelled. Tasks run either in a Scope, whose end destroys
 * them, or by being awaited directly. Time moves only as the tests step it, so waits can be
 * checked to the frame.
 */
#include "platform/core/Cancellation.h"
#include "support/platform/LoopTest.h"

#include <QScopeGuard>

namespace {

using TaskTest = LoopTest;

Task<int> AnswerAfter(double seconds, bool* released) {
    // Runs when the coroutine's frame is destroyed, whether it finished or not, so the flag shows
    // that nothing was left suspended.
    const auto release = qScopeGuard([=] { *released = true; });
    co_await Delay(seconds);
    co_return 42;
}

Task<> Store(Task<int> task, int* result) {
    *result = co_await task;
}

Task<> FailNextFrame() {
    co_await NextFrame();
    throw Error("broken");
}

Task<> DestroyOwner(std::unique_ptr<Scope>* owner, QStringList* trace) {
    co_await NextFrame();
    // This destroys the scope that runs this very task. The code goes on until the next co_await,
    // which never returns.
    owner->reset();
    *trace << "ran on";
    co_await NextFrame();
    *trace << "resumed";
}

Task<> AwaitThenTrace(Task<> task, QStringList* trace) {
    co_await task;
    *trace << "parent resumed";
}

TEST_F(TaskTest, EndingAScopeDestroysTheWholeChain) {
    bool released = false;
    int result = 0;
    const Routine routine = scope.Run(Store(AnswerAfter(1, &released), &result));
    Advance(0.5);
    EXPECT_TRUE(routine.IsRunning());

    scope.EndScope();
    EXPECT_TRUE(released);
    EXPECT_FALSE(routine.IsRunning());
    Advance(1);
    EXPECT_EQ(result, 0);
}

TEST_F(TaskTest, ATaskThatDestroysItsOwnerEndsAtItsNextWait) {
    auto owner = std::make_unique<Scope>();
    QStringList trace;
    owner->Run(AwaitThenTrace(DestroyOwner(&owner, &trace), &trace));
    Advance(1);
    // Neither "resumed" nor "parent resumed" may appear: the awaiting task ends together with the
    // one it waits for.
    EXPECT_EQ(trace, QStringList{"ran on"});
}

TEST_F(TaskTest, AnErrorReachesTheAwaiterOrElseIsReported) {
    EXPECT_THROW(Await(FailNextFrame()), Error);
    EXPECT_TRUE(TakeUnobserved().isEmpty());

    scope.Run(FailNextFrame());
    // The task fails on the next frame, and nobody awaits it, so its error goes to the unobserved
    // ones.
    Step();
    EXPECT_EQ(TakeUnobserved(), QStringList{"broken"});
}

TEST_F(TaskTest, OnlyGameTimeFollowsTheTimeScale) {
    Time::SetScale(0);
    const Task<> game = Delay(1);
    const Task<> real = RealDelay(1);
    // One frame short of a second, real time is not yet up.
    Advance(1 - Frame);
    EXPECT_FALSE(real.IsDone());
    Step();
    EXPECT_TRUE(real.IsDone());
    EXPECT_FALSE(game.IsDone());
}

TEST_F(TaskTest, AWaitBegunDuringAFrameEndsInALaterOne) {
    std::optional<Task<>> wait;
    // The wait starts inside the frame that the first step runs, so even a delay of zero has to
    // last until the second.
    FrameLoop::Post([&] { wait = Delay(0); });
    Step();
    EXPECT_FALSE(wait->IsDone());
    Step();
    EXPECT_TRUE(wait->IsDone());
}

TEST_F(TaskTest, ATimeLimitCancelsOnlyWorkThatOutlastsIt) {
    bool released = false;
    const Cancellation limit;
    limit.CancelAfter(2);
    EXPECT_EQ(Await(limit.Observe(AnswerAfter(1, &released))), 42);

    // One of the two seconds is already used. This work would end at 6, so the limit stops it at
    // 2.
    released = false;
    EXPECT_THROW(Await(limit.Observe(AnswerAfter(5, &released))), OperationCancelled);
    EXPECT_TRUE(released);
    EXPECT_NEAR(Time::Now(), 2, Frame);
}

TEST_F(TaskTest, CallbacksFallSilentWithTheirOwner) {
    Event<int> event;
    int sum = 0;
    auto owner = std::make_unique<Scope>();
    const auto guarded = owner->Guard([&](int value) { sum += value; });
    // Added first, so the owner is gone before the second handler's turn within the same Raise.
    // Only the guarded 1 is counted, not 10 or 100.
    event.Add(&scope, [&](int) { owner.reset(); });
    event.Add(owner.get(), [&](int value) { sum += value; });

    guarded(1);
    event.Raise(10);
    guarded(100);
    EXPECT_EQ(sum, 1);
}

} // namespace
