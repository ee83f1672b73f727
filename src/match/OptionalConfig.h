#pragma once

#include "foundation/log/Log.h"
#include "server/config/GameConfigs.h"

#include <functional>

namespace Tessaron {

/// Reads a value that a match can do without. One that is missing or garbled is logged and comes back empty.
template <class Read>
auto OptionalConfig(Read read) -> std::invoke_result_t<Read, const GameConfigs&> {
    try {
        return std::invoke(read, *GameConfigs::Instance());
    } catch (const Error& error) {
        Log::Warning("Going on without a configuration value: {Reason}", error);
        return {};
    }
}

inline QString OptionalConfig(const char* code) {
    return OptionalConfig([code](const GameConfigs& configs) { return configs.GetConfigs(code); });
}

} // namespace Tessaron
