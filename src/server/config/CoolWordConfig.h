#pragma once

#include "platform/core/JsonRecord.h"

namespace Tessaron::GameEventListner::MoveConfirm {

/// The grades of praise for a good word.
enum class Kudos { None, Good, VeryGood, Excellent, Exceptional };
JSON_ENUM(Kudos, None, Good, VeryGood, Excellent, Exceptional)

/// The grades of one measure, by threshold, in the server's order.
struct KudosLevel {
    QString name;
    OrderedMap<int, Kudos> levels;
    JSON_FIELDS(name, levels)
};

/// When a word earns praise.
struct CoolWordConfig {
    static constexpr auto wordLength = "wordLength";
    static constexpr auto expansion = "expansion";
    static constexpr auto invasion = "invasion";

    bool enable = false;
    std::vector<KudosLevel> kudosLevels;
    /// How often a grade is shown in one match before it is raised.
    OrderedMap<Kudos, int> kudosJumpThreshold;
    JSON_FIELDS(enable, kudosLevels, kudosJumpThreshold)
};

} // namespace Tessaron::GameEventListner::MoveConfirm
