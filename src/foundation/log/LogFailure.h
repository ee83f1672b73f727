#pragma once

#include "foundation/log/Log.h"
#include "platform/core/Task.h"

/// For background work whose failure changes nothing for the player, such as a refresh that the next one makes up for.
template <class T>
Task<> LogFailure(Task<T> task) {
    try {
        co_await task;
    } catch (const Error& error) {
        Log::Error(error.Message());
    }
}
