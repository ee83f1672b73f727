#pragma once

namespace Platform {

/// Whose line it is. The support log keeps a share for the game's own lines that no outside page can take.
enum class LogSource { Game, Page };

} // namespace Platform
