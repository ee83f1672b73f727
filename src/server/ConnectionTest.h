#pragma once

#include "platform/core/Task.h"

namespace Tessaron::Server {

/// Whether the connection-test address answers in time and without an error status. It carries no token.
Task<bool> IsOnline(double timeoutSeconds);

} // namespace Tessaron::Server
