/*
 * Shows a short notice about friend requests that closes itself after five seconds. Both public
 * methods go through Announce with their own tap action: one opens the inbox, the other the
 * player's card. Hide also reports to the news controller that the showing is finished.
 */
#include "social/friendly/FriendlyRequestPopUp.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/core/ActionScheduler.h"
#include "foundation/ui/UIManager.h"
#include "home/menu/MainMenuPage.h"
#include "home/news/NewsController.h"
#include "social/friends/FriendActions.h"
#include "social/friends/FriendsPage.h"

namespace Tessaron::UI {

namespace {
constexpr double NoticeSeconds = 5;
}

void FriendlyRequestPopUp::RecievedFriendlyRequest(const QString& message, int size) {
    Announce(message, size, [this] {
        UIManager::Instance()->mainMenuPage->ShowFriendPage(static_cast<int>(FriendsPage::FriendPageState::Inbox));
        Hide();
    });
}

void FriendlyRequestPopUp::FriendlyRequestConfirmation(const QString& message, const QString& friendId, int size) {
    // A notice that names no player says what happened and offers no card.
    if (!FriendActions::PlayerIdOf(friendId))
        return Announce(message, size, {});
    Announce(message, size, [friendId] {
        FriendActions::ShowCard(friendId, Server::Analytics::FriendRequestConfirmation, [](bool found) {
            if (!found)
                UIManager::Instance()->UserNotFound();
        });
    });
}

void FriendlyRequestPopUp::Announce(const QString& message, int size, Action onTap) {
    FinishHiding();
    Show();
    mMsgTxt->SetText(message);
    mMsgTxt->SetFontSize(size);
    mBtn->SetActive(static_cast<bool>(onTap));
    // The page is reused, so the previous notice's action has to go before a new one is added.
    mBtn->onClick.Clear();
    if (onTap)
        mBtn->onClick.Add(this, std::move(onTap));
    // Restarts the time for each notice. With the old timer left running, a notice shown 3 seconds
    // after another would close after only 2.
    _timeout.Stop();
    _timeout = ActionScheduler::Instance()->CallAction([this] { Hide(); }, NoticeSeconds, false);
}

void FriendlyRequestPopUp::Hide() {
    _timeout.Stop();
    PageManager::Hide();
    Controller::NewsController::Instance()->FinishShowing();
}

} // namespace Tessaron::UI
