#include "match/matchmaking/MatchMakingCard.h"

namespace Tessaron::UI {

void MatchMakingCard::SetInfo(const QString&, const QString&, const QString&, const QString&) {}

void MatchMakingCard::StartSearch() {}

void MatchMakingCard::Found() {}

void MatchMakingCard::ResetData() {}

void MatchMakingCard::OnCreated() {}

} // namespace Tessaron::UI
