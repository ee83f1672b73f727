#pragma once

#include "home/menu/Pagivane.h"
#include "platform/widgets/Button.h"

namespace Tessaron::UI {

/// The main menu's five buttons; each moves the pager to its tab.
class FooterHandler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    SCENE_REF(Button, mStoreBtn)
    SCENE_REF(Button, mProfileBtn)
    SCENE_REF(Button, mGameBtnBtn)
    SCENE_REF(Button, mLeaderboardBtn)
    SCENE_REF(Button, mFriendBtn)
    SCENE_REF(Pagivane, mScrollSnap)

    void GoToStore() const { GoTo(Pagivane::Tab::Shop); }
    void GoToProfile() const { GoTo(Pagivane::Tab::Profile); }
    void GoToGame() const { GoTo(Pagivane::Tab::Home); }
    void GoToLeaderboard() const { GoTo(Pagivane::Tab::Leaderboard); }
    void GoToFriends() const { GoTo(Pagivane::Tab::Friends); }

    /// The action runs at the next tap. After that the button only moves the pager, which selects the tab on arrival.
    void AddExtraActionToFriendButton(Action action);
    void AddExtraActionToProfileButton(Action action);

private:
    void OnCreated() override;
    void GoTo(Pagivane::Tab tab) const { mScrollSnap->GoToPanel(Pagivane::PanelOf(tab)); }
    void AddExtraAction(Button* button, Pagivane::Tab tab, Action action);
};

} // namespace Tessaron::UI
