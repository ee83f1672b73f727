/*
 * Turns a kind of medal into its server key and into the signed-in player's target and count. Of
 * picks the kind's steps and counter from the profile, then the step for the tier; an Error on the
 * way becomes an empty result, which callers treat as progress not known.
 */
#include "home/medals/MedalProgress.h"

#include "accounts/AchievmentKeys.h"
#include "accounts/profile/Profile.h"
#include "accounts/profile/ProfileService.h"
#include "platform/core/Checked.h"

namespace Tessaron::UI {

namespace {

std::pair<std::vector<int>, int> StepsAndCounter(HonorsType kind) {
    const Profile& profile = *Profile::Instance();
    switch (kind) {
    case HonorsType::TotalWin:
        return {profile.GetWinGameSteps(), profile.GetTotalWins()};
    case HonorsType::TotalCups:
        return {profile.GetTotalCupsSteps(), Service::Profile::ProfileService::Instance()->GetTotalCups()};
    case HonorsType::TotalRanking:
        return {profile.GetRankingSteps(), profile.GetSeasonWinCount()};
    case HonorsType::ContinuousWin:
        return {profile.GetContinuesWinSteps(), profile.GetContinuesWinCounter()};
    case HonorsType::RareWord:
        return {profile.GetRareWordSteps(), profile.GetRareWordCounter()};
    }
    // For a value outside the five kinds, the empty list leaves every tier without a target.
    return {};
}

} // namespace

QString KeyOf(HonorsType kind) {
    using namespace Server::AchievmentKeys;
    // The kind's numeric value is the index here, so the keys must stay in the order of the
    // enumerators.
    constexpr std::array Keys{TotalWin_keys, TotalCup_Keys, Ranking_keys, ContiniousWin_keys, RareWord_keys};
    return At(Keys, static_cast<int>(kind));
}

// With steps 10, 50 and 100 and a counter of 30, tier 1 gives a target of 50 and a current value
// of 30.
std::optional<MedalProgress> MedalProgress::Of(HonorsType kind, int tier) {
    try {
        const auto [steps, counter] = StepsAndCounter(kind);
        return MedalProgress{At(steps, tier), counter};
    } catch (const Error&) {
        return {};
    }
}

} // namespace Tessaron::UI
