#pragma once

#include "platform/core/Event.h"

/// Game time stands still while the time scale is 0; real time does not.
enum class TimeKind { Game, Real };

/// The two clocks of the frame loop, in seconds since the app started. They move once per frame.
namespace Time {

double Now(TimeKind kind = TimeKind::Game);
/// The length of the current frame.
double Delta(TimeKind kind = TimeKind::Game);
double SinceSceneLoad();

double Scale();
void SetScale(double scale);

constexpr TimeKind KindOf(bool scaled) {
    return scaled ? TimeKind::Game : TimeKind::Real;
}

} // namespace Time

/// The heartbeat of the app. A timer steps it on a device; tests step it by hand.
namespace FrameLoop {

/// One frame: time, OnFrameStart, posted actions, OnUpdate, waits, QML animations, end-of-frame waits.
void Step(double seconds);

/// Runs the action on the main thread in the next frame. The only function here that other threads may call.
void Post(Action action);

/// No game code is on the call stack when this is raised, so scenes are swapped here.
Event<>& OnFrameStart();
Event<>& OnUpdate();

void MarkSceneLoaded();

/// Back to time zero with nothing posted, for a new run of the app.
void Reset();

} // namespace FrameLoop

/// Waits for so many seconds of game time. Even a delay of 0 resumes in a later frame.
Task<> Delay(double seconds, TimeKind kind = TimeKind::Game);
Task<> RealDelay(double seconds);
Task<> NextFrame();
Task<> EndOfFrame();
/// Tests the condition now and then once per frame.
Task<> WaitUntil(std::function<bool()> condition);
Task<> WaitWhile(std::function<bool()> condition);
