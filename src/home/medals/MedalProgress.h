#pragma once

#include "foundation/ui/HonorsType.h"

#include <QString>

#include <optional>

namespace Tessaron::UI {

/// The key of the kind in the server's tables.
QString KeyOf(HonorsType kind);

/// How far the signed-in player has come towards one tier of a medal.
struct MedalProgress {
    int target = 0;
    int current = 0;

    /// None while the profile has no target for that tier.
    static std::optional<MedalProgress> Of(HonorsType kind, int tier);

    double Share() const { return target > 0 ? static_cast<double>(current) / target : 1; }
};

} // namespace Tessaron::UI
