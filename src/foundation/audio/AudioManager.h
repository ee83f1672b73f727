#pragma once

namespace Tessaron {

/// The sound of nearly every button.
inline void PlayClick() {}

} // namespace Tessaron
