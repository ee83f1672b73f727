#pragma once

#include "foundation/pools/PoolManager.h"
#include "home/deck/DeckManager.h"
#include "home/profile/ProfileTabs.h"
#include "platform/widgets/ScrollView.h"
#include "shop/cosmetics/BaseShopView.h"

namespace Tessaron::UI {

/// One category of the player's collection: a tab button and a list of cells. It is switched on while selected.
class CollectionCategory : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_REF(Button, btn)
    SCENE_REF(ScrollView, scroller)
    SCENE_REF(QQmlComponent, cellTemplate)

    virtual void Select();
    virtual void UnSelect();

    const ProfileTabs tab;

protected:
    CollectionCategory(ProfileTabs kind, QString codePrefix) : tab(kind), _codePrefix(std::move(codePrefix)) {}

    void OnCreated() override;
    /// Scrolls to the top once the new cells are laid out, and then runs the action.
    void UpdateScroller(Action then = {});
    /// The items of this kind that the last level-up unlocked are no longer new.
    void ForgetNewItems() const;

    PoolHelper::PoolManager<Items::Store::BaseShopView> item;

private:
    QString _codePrefix;
};

class AvatarCategory : public Tessaron::UI::CollectionCategory {
    Q_OBJECT
    QML_ELEMENT

public:
    AvatarCategory() : CollectionCategory(ProfileTabs::Avatar, "AVATAR_") {}

    void Select() override;
    void UnSelect() override;
    void UpdateAvatarPanel();

    /// A new item has been highlighted since the list was built, so the player has seen it.
    bool TurnOffAvatarEffect = false;
};

/// A category with a deck above its list, which leaves out what the deck holds.
class DeckCategory : public Tessaron::UI::CollectionCategory {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_REF(DeckSystem::DeckManager, deck)

    void Select() override;
    void UnSelect() override;
    /// Gives every cell its unselected look.
    void ResetEmojiItems() const;

protected:
    DeckCategory(ProfileTabs kind, QString codePrefix, QString listedLine)
        : CollectionCategory(kind, std::move(codePrefix)), _listedLine(std::move(listedLine)) {}

private:
    void OnCreated() override;
    void UpdatePanel();

    /// What the log says when the list is built.
    QString _listedLine;
};

class EmojiCategory : public Tessaron::UI::DeckCategory {
    Q_OBJECT
    QML_ELEMENT

public:
    EmojiCategory() : DeckCategory(ProfileTabs::Emoji, "EMOJI_", "Create All emojis") {}
};

class ChatCategory : public Tessaron::UI::DeckCategory {
    Q_OBJECT
    QML_ELEMENT

public:
    ChatCategory() : DeckCategory(ProfileTabs::PremadeText, "CHAT_", "Create All Chat's") {}
};

} // namespace Tessaron::UI
