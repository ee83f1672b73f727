#pragma once

#include "foundation/core/Wait.h"

class Node;

/// Runs deferred work that must go on when whoever started it is switched off. Loading a scene drops all of it
/// before the scene's objects die, so the work may refer to anything that lives as long as the scene. For something
/// shorter-lived, pass `owner.Guard(action)`.
class ActionScheduler {
public:
    static ActionScheduler* Instance();

    /// Runs the action once after the delay: in a later frame even when that is 0.
    Routine CallAction(Action action, double delay, bool timeScaled = true);

    /// Switches the object on or off after the delay, if it still exists.
    Routine ChangeObjState(Node* object, bool state, double time, bool timeScaled = true);

    Routine RunRoutine(Task<> routine);
};
