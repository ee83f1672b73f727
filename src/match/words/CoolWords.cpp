/*
 * Decides whether a confirmed word earns praise, and how much. The word is measured by invasion
 * count, expansion count and length, each against its own table, and the highest grade wins. That
 * grade goes to analytics, may then be raised one step if it has been shown often enough, and is
 * finally counted and shown.
 */
#include "match/words/CoolWords.h"

#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/log/Log.h"
#include "foundation/ui/UIManager.h"
#include "match/GameManager.h"
#include "match/OptionalConfig.h"
#include "match/words/CoolWordPopUp.h"

namespace Tessaron::GameEventListner::MoveConfirm {

using Server::Analytics;

CoolWords::CoolWords() : CoolWords(OptionalConfig(&GameConfigs::GetCoolWordsConfig)) {}

void CoolWords::OnMoveConfirm(const QString& word, int, bool isHint) {
    if (isHint || !config.enable)
        return;
    const Kudos best = std::max({GetInvasionKudos(), GetExpansionKudos(), WordLenghtKudos(word)});
    if (best == Kudos::None)
        return;
    AnalyticsManager::Instance()->SendEvent(
        Analytics::CoolWordsShown, {{Analytics::WordLength, TextOf(word.size())}, {Analytics::ItemID, TextOf(best)}});
    ShowKudos(CheckKudosJump(best));
}

Kudos CoolWords::GetInvasionKudos() const {
    return CheckConditions(CoolWordConfig::invasion, GameManager::Instance()->GetInvasionCount());
}

Kudos CoolWords::GetExpansionKudos() const {
    return CheckConditions(CoolWordConfig::expansion, GameManager::Instance()->GetExpansionCount());
}

Kudos CoolWords::WordLenghtKudos(const QString& word) const {
    return CheckConditions(CoolWordConfig::wordLength, static_cast<int>(word.size()));
}

Kudos CoolWords::CheckConditions(const QString& measureName, int measure) const {
    const auto table = std::ranges::find(config.kudosLevels, measureName, &KudosLevel::name);
    if (table == config.kudosLevels.end())
        return Kudos::None;
    Kudos earned = Kudos::None;
    // The last threshold below the measure wins, so the levels must come in ascending order. With
    // thresholds 4, 6 and 8, a measure of 7 earns the grade at 6, while exactly 6 earns only the
    // one at 4.
    for (const auto& [threshold, grade] : table->levels) {
        if (threshold < measure)
            earned = grade;
    }
    return earned;
}

Kudos CoolWords::CheckKudosJump(Kudos grade) {
    const int* threshold = config.kudosJumpThreshold.Find(grade);
    const auto shown = kudosCounter.find(grade);
    if (!threshold || shown == kudosCounter.end() || shown->second < *threshold)
        return grade;
    // With a threshold of 3, the fourth praise of a grade is raised and its count starts over.
    // ShowKudos counts the raised grade instead, and Exceptional stays as it is.
    shown->second = 0;
    return std::min(static_cast<Kudos>(static_cast<int>(grade) + 1), Kudos::Exceptional);
}

void CoolWords::ShowKudos(Kudos grade) {
    Log::Information("Kudos Type : " + TextOf(grade));
    ++kudosCounter[grade];
    UI::UIManager::Instance()->CoolWordPopUp->SetCoolWordType(grade);
}

} // namespace Tessaron::GameEventListner::MoveConfirm
