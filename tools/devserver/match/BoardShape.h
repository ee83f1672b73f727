#pragma once

namespace DevServer {

/// How a fetched board answers. A game server keeps to one of the two.
enum class BoardShape {
    /// The run itself, with no error code.
    Run,
    /// The envelope of every other reply, with the run under "results".
    Envelope,
};

} // namespace DevServer
