#pragma once

#include "platform/core/FrameLoop.h"

/// The pauses that routines share, in game time unless the name says otherwise: `co_await Wait::PointSixSecond()`.
namespace Wait {

// clang-format off
inline Task<> PointPointTwoSecond()  { return Delay(0.02); }
inline Task<> PointTwoSecond()       { return Delay(0.2); }
inline Task<> PointThreeSecond()     { return Delay(0.3); }
inline Task<> PointFiveSecond()      { return Delay(0.5); }
inline Task<> PointSixSecond()       { return Delay(0.6); }
inline Task<> PointSevenSecond()     { return Delay(0.7); }
inline Task<> OneSecond()            { return Delay(1); }
inline Task<> OneSecondRealTime()    { return RealDelay(1); }
inline Task<> OnePointFiveSecond()   { return Delay(1.5); }
inline Task<> TwoSecond()            { return Delay(2); }
inline Task<> TwoPointFiveSecond()   { return Delay(2.5); }
inline Task<> ThreeSecond()          { return Delay(3); }
inline Task<> ThreePointFiveSecond() { return Delay(3.5); }
inline Task<> FiveSecond()           { return Delay(5); }
inline Task<> EightSecond()          { return Delay(8); }
// clang-format on

using ::EndOfFrame;

} // namespace Wait
