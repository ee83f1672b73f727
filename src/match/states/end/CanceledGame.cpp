/*
 * Ends a match that never began: the shared sequence runs with its effect hooks left empty, and
 * the reward step ignores the amounts it is handed, showing a message and zeros.
 */
#include "match/states/end/CanceledGame.h"

#include "foundation/log/Log.h"
#include "foundation/ui/UIManager.h"
#include "match/result/ResultPopUp.h"

namespace Tessaron::Manager {

void CanceledGame::Enter() {
    AbstractFinishedGameState::Enter();
    Log::Information("State changed to : CanceledGame");
}

Task<> CanceledGame::EndGameType(Rewards /*rewards*/) {
    auto* page = UI::UIManager::Instance()->ResultPopUp.get();
    page->CanceledGame(_ownLineFailed ? "ERROR_COMMON_CONNECTION" : "MESSAGE_RESULT_CANCELED");
    page->SetData(0, 0, 0);
    co_return;
}

} // namespace Tessaron::Manager
