/*
 * Answers from the tutorial while one exists, and from the match otherwise.
 */
#include "match/board/Sides.h"

#include "match/GameManager.h"
#include "match/board/TutorialLink.h"

namespace Tessaron::InGame::Sides {

int MyIndex() {
    // The tutorial is asked first, which spares it the call to GameManager.
    return !TutorialLink::Find() && GameManager::Instance()->ImPlayer2() ? 1 : 0;
}

int WhosTurn() {
    if (const auto* tutorial = TutorialLink::Find())
        return tutorial->TurnIndex();
    return GameManager::Instance()->CurrentGameRunDto.GetWhoIsTurn();
}

} // namespace Tessaron::InGame::Sides
