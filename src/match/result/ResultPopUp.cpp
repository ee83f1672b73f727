#include "match/result/ResultPopUp.h"

namespace Tessaron::UI {

void ResultPopUp::SetPlayers(const PlayersData&, const PlayersData&, bool, int) {}

void ResultPopUp::CanceledGame() {}

void ResultPopUp::SetData(int, int, int) {}

void ResultPopUp::Show() {
    PageManager::Show();
}

void ResultPopUp::SetMyNewResults() {}

void ResultPopUp::Hide() {
    PageManager::Hide();
}

void ResultPopUp::OnCreated() {
    PageManager::OnCreated();
}

void ResultPopUp::RevealBackButtonLater() {}

void ResultPopUp::GetDataFromServer() {}

void ResultPopUp::CalculateWinLoseCount() {}

void ResultPopUp::OfferHowToPlayVideo() {}

void ResultPopUp::AddToFriend() {}

void ResultPopUp::History() const {}

void ResultPopUp::BackToMainMenu() {}

} // namespace Tessaron::UI
