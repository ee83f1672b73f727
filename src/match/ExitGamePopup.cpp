/*
 * Puts the give-up question into the dialog shared through UIManager and passes a yes on to
 * GameManager.
 */
#include "match/ExitGamePopup.h"

#include "foundation/text/Localize.h"
#include "foundation/ui/UIManager.h"
#include "match/GameManager.h"

namespace Tessaron {

namespace {

constexpr int QuestionSize = 50;

UI::PopUpController* Dialog() {
    return UI::UIManager::Instance()->popUp;
}

} // namespace

void ExitGamePopup::Show() {
    _asked = true;
    Dialog()->Show(
        Localize("MESSAGE_GAME_EXIT_MATCH"), [this] { NoAction(); }, [this] { YesAction(); },
        Localize("TITLE_COMMON_CONTINUE"), Localize("TITLE_GAME_GIVE_UP"), QuestionSize);
}

bool ExitGamePopup::IsShowing() const {
    // The dialog is shared, so its visibility alone could mean another caller's question.
    return _asked && Dialog()->IsShowing();
}

void ExitGamePopup::YesAction() {
    // Closes the question first, because GiveUp may switch to the home page.
    NoAction();
    _gameManager->GiveUp();
}

void ExitGamePopup::NoAction() {
    Dialog()->Hide();
    _asked = false;
}

} // namespace Tessaron
