#pragma once

namespace Tessaron::UI {

/// The categories of the player's collection. No page holds Nut.
enum class ProfileTabs { PremadeText, Emoji, Avatar, Nut };

} // namespace Tessaron::UI
