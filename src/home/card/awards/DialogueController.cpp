/*
 * Shows a message in a single pooled bubble, which is moved to whichever item asked for it.
 */
#include "home/card/awards/DialogueController.h"

namespace UI::PopUps::Achievement {

void DialogueController::OnCreated() {
    PageManager::OnCreated();
    dialogueItem = {bubbleTemplate, this};
}

void DialogueController::Setup(const QString& message, QQuickItem* target) {
    dialogueItem.DeactivateItems();
    DialogueMessageItem* bubble = dialogueItem.Get();
    bubble->Setup(message);
    bubble->SetParent(target);
    // Position and scale are relative to the parent, so they are reset after the move.
    bubble->SetLocalPosition({});
    bubble->SetLocalScale(1);
}

} // namespace UI::PopUps::Achievement
