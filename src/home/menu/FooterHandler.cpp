/*
 * Links the footer's buttons to the pager. These handlers only move it; selecting the tab at the
 * tap is the work of the handler that MenuCategory adds to its button.
 */
#include "home/menu/FooterHandler.h"

namespace Tessaron::UI {

void FooterHandler::OnCreated() {
    mStoreBtn->onClick.Add(this, [this] { GoToStore(); });
    mProfileBtn->onClick.Add(this, [this] { GoToProfile(); });
    mGameBtnBtn->onClick.Add(this, [this] { GoToGame(); });
    mLeaderboardBtn->onClick.Add(this, [this] { GoToLeaderboard(); });
    mFriendBtn->onClick.Add(this, [this] { GoToFriends(); });
}

void FooterHandler::AddExtraActionToFriendButton(Action action) {
    AddExtraAction(mFriendBtn, Pagivane::Tab::Friends, std::move(action));
}

void FooterHandler::AddExtraActionToProfileButton(Action action) {
    AddExtraAction(mProfileBtn, Pagivane::Tab::Profile, std::move(action));
}

void FooterHandler::AddExtraAction(Button* button, Pagivane::Tab tab, Action action) {
    button->onClick.Add(this, [this, button, tab, action = std::move(action)] {
        action();
        // Set leaves this as the button's only handler, so the extra action runs once and later
        // taps select the tab through the pager's arrival.
        button->onClick.Set(this, [this, tab] { GoTo(tab); });
    });
}

} // namespace Tessaron::UI
