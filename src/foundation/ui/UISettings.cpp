/*
 * Builds a medal's picture address by filling the theme's pattern with kind, tier and state.
 */
#include "foundation/ui/UISettings.h"

using Tessaron::UI::HonorsType;

namespace {

constexpr std::array KindNames{"win", "cup", "ranking", "streak", "word"};
constexpr std::array StateNames{"active", "progress", "locked"};

} // namespace

QString UISettings::GetAchievmentSpr(HonorsType kind, int tier, MedalState state) const {
    // The cast turns a negative kind into a huge number, so this one comparison catches both ends.
    if (static_cast<size_t>(kind) >= KindNames.size())
        return GetAchievmentSpr(HonorsType::ContinuousWin, 0, state);
    // Tier 0 gives picture 1, tier 1 gives 2, and tier 5 gives 3.
    const int picture = tier == 0 || tier == 1 ? tier + 1 : 3;
    return medalPattern.arg(KindNames[static_cast<size_t>(kind)], QString::number(picture),
                            StateNames[static_cast<size_t>(state)]);
}
