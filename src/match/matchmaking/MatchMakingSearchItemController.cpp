#include "match/matchmaking/MatchMakingSearchItemController.h"

namespace UI::Pages::MatchMaking {

void MatchMakingSearchItemController::Set(const Node*, const Node*) {}

} // namespace UI::Pages::MatchMaking
