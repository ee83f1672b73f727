/*
 * Shows the season's result: the player's own rank, the winners and the awards. SetMe and
 * SetWinners fill the rows separately from Show, which starts loading the awards and keeps an
 * action to run on hiding.
 */
#include "social/rankings/EndSeasonPopUp.h"

namespace Tessaron::UI {

void EndSeasonPopUp::OnCreated() {
    PageManager::OnCreated();
    for (Button* button : {backBtn, continueBtn})
        button->onClick.Set(this, [this] { Hide(); });
}

void EndSeasonPopUp::SetMe(const Json& stats) {
    myRankItem->Set(stats, LeaderboardType::Empty, LeaderboardItemController::OwnRank);
}

void EndSeasonPopUp::SetWinners(Json::List winners) {
    // Removed first, so that a malformed entry does not use up a slot.
    std::erase_if(winners, [](const Json& winner) { return !winner.IsObject(); });
    auto winner = winners.cbegin();
    for (LeaderboardItemController* slot : leaderboardItems) {
        // With three slots and two winners the third slot is switched off; winners beyond the last
        // slot are left out.
        const bool isFilled = winner != winners.cend();
        slot->SetActive(isFilled);
        if (isFilled)
            slot->Set(*winner++, LeaderboardType::Empty, LeaderboardItemController::OwnRank);
    }
}

void EndSeasonPopUp::Show(Action hideAction) {
    FinishHiding();
    Show();
    _hideAction = std::move(hideAction);
    _back.Push([this] { Hide(); });
    Run(UI::PopUps::Achievement::Items::AwardView::ShowLeagueAwards(awards));
}

void EndSeasonPopUp::Hide() {
    _back.Withdraw();
    // Emptied before the call, so a second Hide cannot run the action again.
    if (const Action hideAction = std::exchange(_hideAction, {}))
        hideAction();
    PageManager::Hide();
}

} // namespace Tessaron::UI
