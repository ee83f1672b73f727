/*
 * Drives clocks, handlers, posted actions, suspended tasks and QML animations from one Step per
 * frame, with their shared state in a single Loop object. Step moves both clocks first, so the
 * stages after it read the same time. A task that awaits a delay or the frame's end enters a
 * WaitList under a rising ticket, and ResumeDue resumes it once its clock reaches the deadline.
 */
#include "platform/core/FrameLoop.h"

#include <QAnimationDriver>
#include <QCoreApplication>

#include <map>
#include <mutex>

namespace {

// Sums of frame lengths fall a hair short of the deadline that they add up to.
constexpr double Tolerance = 1e-9;

struct Clock {
    double now = 0;
    double delta = 0;

    void Advance(double seconds) {
        delta = seconds;
        now += seconds;
    }
};

/// Suspended tasks, resumed in the order in which they began to wait.
class WaitList {
public:
    struct Awaiter {
        WaitList& list;
        const Clock& clock;
        double deadline;
        std::coroutine_handle<> waiter;
        quint64 ticket = 0;

        // Runs when a wait is over and also when a suspended task is destroyed, so the list keeps
        // no pointer to a dead awaiter. Tickets start at 1, so an awaiter that never suspended
        // erases nothing with its 0.
        ~Awaiter() { list._waiting.erase(ticket); }
        bool await_ready() const { return false; }
        void await_suspend(std::coroutine_handle<> handle) {
            waiter = handle;
            list._waiting.emplace(ticket = ++list._lastTicket, this);
        }
        void await_resume() const {}
    };

    quint64 LastTicket() const { return _lastTicket; }

    // The limit keeps a task that waits again at once from being resumed twice in one call. With
    // waits 1 and 2 due and a limit of 2, resuming 1 may add wait 3, which stays for a later call.
    void ResumeDue(quint64 lastTicket) {
        auto entry = _waiting.begin();
        while (entry != _waiting.end() && entry->first <= lastTicket) {
            const auto [ticket, awaiter] = *entry;
            if (awaiter->clock.now + Tolerance < awaiter->deadline) {
                ++entry;
                continue;
            }
            awaiter->waiter.resume();
            // Resuming erases entries, this one among them, so the old iterator cannot be
            // advanced; the copied ticket finds the next entry.
            entry = _waiting.upper_bound(ticket);
        }
    }

private:
    std::map<quint64, Awaiter*> _waiting;
    quint64 _lastTicket = 0;
};

/// Runs QML's animations on the loop's real time instead of the wall clock.
class AnimationDriver : public QAnimationDriver {
public:
    explicit AnimationDriver(QObject* parent) : QAnimationDriver(parent) { install(); }

    void Step(double seconds) {
        // Qt starts new animations through queued calls.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        if (!isRunning())
            return;
        _elapsed += seconds;
        advance();
    }

    // Rounding the running sum keeps the error from growing: 60 steps of 1/60 s give 1000 ms,
    // where rounding each step to 17 ms would give 1020.
    qint64 elapsed() const override { return qRound64(_elapsed * 1000); }

protected:
    void start() override {
        _elapsed = 0;
        QAnimationDriver::start();
    }

private:
    double _elapsed = 0;
};

struct Loop {
    Clock game;
    Clock real;
    double scale = 1;
    double sceneLoadedAt = 0;
    Event<> onFrameStart;
    Event<> onUpdate;
    WaitList waits;
    WaitList frameEnds;
    std::mutex postedLock;
    std::vector<Action> posted;

    const Clock& ClockOf(TimeKind kind) const { return kind == TimeKind::Game ? game : real; }

    // Empties the queue under the lock but lets the actions run without it. An action can
    // therefore call Post without a deadlock, and what it posts waits for the next frame.
    std::vector<Action> TakePosted() {
        const std::scoped_lock lock(postedLock);
        return std::exchange(posted, {});
    }
};

Loop loop;

AnimationDriver& Animations() {
    static auto* driver = [] {
        // Uninstalling it restarts Qt's own timer, which needs the application still whole.
        qAddPostRoutine([] { Animations().uninstall(); });
        return new AnimationDriver(QCoreApplication::instance());
    }();
    return *driver;
}

} // namespace

double Time::Now(TimeKind kind) {
    return loop.ClockOf(kind).now;
}

double Time::Delta(TimeKind kind) {
    return loop.ClockOf(kind).delta;
}

double Time::SinceSceneLoad() {
    return loop.game.now - loop.sceneLoadedAt;
}

double Time::Scale() {
    return loop.scale;
}

// Takes effect at the next Step, since the current frame's delta is already fixed.
void Time::SetScale(double scale) {
    loop.scale = scale;
}

void FrameLoop::Step(double seconds) {
    // Read before any handler runs: waits begun during this frame get higher tickets and are left
    // for the next one.
    const quint64 lastEarlierWait = loop.waits.LastTicket();
    loop.real.Advance(seconds);
    loop.game.Advance(seconds * loop.scale);

    loop.onFrameStart.Raise();
    for (const Action& action : loop.TakePosted())
        Unobserved::Catch(action);
    loop.onUpdate.Raise();
    loop.waits.ResumeDue(lastEarlierWait);
    Animations().Step(seconds);
    // The limit is read only now, so tasks that asked for the end of this frame are included.
    loop.frameEnds.ResumeDue(loop.frameEnds.LastTicket());
}

void FrameLoop::Post(Action action) {
    const std::scoped_lock lock(loop.postedLock);
    loop.posted.push_back(std::move(action));
}

Event<>& FrameLoop::OnFrameStart() {
    return loop.onFrameStart;
}

Event<>& FrameLoop::OnUpdate() {
    return loop.onUpdate;
}

void FrameLoop::MarkSceneLoaded() {
    loop.sceneLoadedAt = loop.game.now;
}

void FrameLoop::Reset() {
    loop.game = loop.real = {};
    loop.scale = 1;
    loop.sceneLoadedAt = 0;
    loop.TakePosted();
    Animations();
}

Task<> Delay(double seconds, TimeKind kind) {
    const Clock& clock = loop.ClockOf(kind);
    co_await WaitList::Awaiter{loop.waits, clock, clock.now + seconds};
}

Task<> RealDelay(double seconds) {
    return Delay(seconds, TimeKind::Real);
}

Task<> NextFrame() {
    // Real time lets the wait end even while the time scale is 0.
    return RealDelay(0);
}

Task<> EndOfFrame() {
    // The deadline of 0 has already passed on the real clock, so only the ticket decides when this
    // resumes.
    co_await WaitList::Awaiter{loop.frameEnds, loop.real, 0};
}

Task<> WaitUntil(std::function<bool()> condition) {
    while (!condition())
        co_await NextFrame();
}

Task<> WaitWhile(std::function<bool()> condition) {
    while (condition())
        co_await NextFrame();
}
