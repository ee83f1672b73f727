#include "match/matchmaking/MatchMakingPopUp.h"

namespace Tessaron::UI {

void MatchMakingPopUp::Show() {
    PageManager::Show();
}

void MatchMakingPopUp::Hide() {
    PageManager::Hide();
}

void MatchMakingPopUp::OnCreated() {
    PageManager::OnCreated();
}

void MatchMakingPopUp::BeginSearch() {}

void MatchMakingPopUp::StartTimer() {}

bool MatchMakingPopUp::IsSearchCurrent() const {
    return {};
}

void MatchMakingPopUp::OnBoardFetched(const Json&) {}

void MatchMakingPopUp::StartMatch() {}

void MatchMakingPopUp::GiveUp() {}

void MatchMakingPopUp::ResetCards() {}

} // namespace Tessaron::UI
