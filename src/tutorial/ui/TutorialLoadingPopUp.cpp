/*
 * Ties the loading overlay to the board: showing it turns the board's collider off, hiding it
 * turns the collider on, and without a TutorialManager the board is skipped.
 */
#include "tutorial/ui/TutorialLoadingPopUp.h"

#include "tutorial/TutorialManager.h"
#include "tutorial/board/TutorialBoardController.h"

namespace Tessaron::Tutorial {

namespace {

void BoardTakesTaps(bool on) {
    if (auto* manager = TutorialManager::Instance())
        manager->GetBoard()->TurnOnOffCollider(on);
}

} // namespace

void TutorialLoadingPopUp::Show() {
    LoadingPopUp::Show();
    BoardTakesTaps(false);
}

void TutorialLoadingPopUp::Hide() {
    LoadingPopUp::Hide();
    BoardTakesTaps(true);
}

} // namespace Tessaron::Tutorial
