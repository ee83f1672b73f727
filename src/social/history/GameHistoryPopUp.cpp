/*
 * Shows a server reply as a list of games, reusing pooled rows and registering itself with the
 * back handling each time it opens.
 */
#include "social/history/GameHistoryPopUp.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/log/Log.h"
#include "foundation/ui/BackManager.h"
#include "server/legacy/ReplyTo.h"

namespace Tessaron::UI {

void GameHistoryPopUp::OnCreated() {
    PageManager::OnCreated();
    items = {rowTemplate, list->content};
}

void GameHistoryPopUp::Show(const Json& reply) {
    FinishHiding();
    PageManager::Show();
    BackManager::Instance()->AddBack([this] { Hide(); });

    items.AllItemsOff();
    for (const Json& entry : Server::ListIn(reply[Server::DefaultKeys::results])) {
        // Caught per entry, so one unreadable game among three still leaves two rows.
        try {
            if (const auto game = FromJson<PastGame>(entry); game.players.size() >= 2)
                items.GetActive()->Set(game);
        } catch (const JsonError& error) {
            Log::Warning("A game of the history could not be read: {Reason}", error);
        }
    }
    // Judged by the rows made, so a reply whose games were all skipped also shows the message.
    emptyMessage->SetActive(items.ActiveItems().empty());
    list->SetOffset({});
}

void GameHistoryPopUp::Hide() {
    PageManager::Hide();
    PlayClick();
}

} // namespace Tessaron::UI
