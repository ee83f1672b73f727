/*
 * Declares the profile tab and the state that its selection rests on. lastSelectedCat is the
 * category that is switched on, while currentTab is only a label that callers can change by
 * itself, so the two may differ. The page reaches its three categories through their common base
 * class, and the header is refreshed whenever the tab is chosen.
 */
#pragma once

#include "foundation/core/SceneSingleton.h"
#include "home/deck/ChatDeck.h"
#include "home/deck/EmojiDeck.h"
#include "home/menu/MenuTab.h"
#include "home/profile/AccountHeader.h"
#include "home/profile/CollectionCategory.h"

namespace Tessaron::UI {

/// The main menu's profile tab: the account header over the player's avatars, emoji and phrases.
class ProfilePage : public Tessaron::UI::MenuTab, public SceneSingleton<ProfilePage> {
    Q_OBJECT
    QML_ELEMENT

public:
    using ProfileTabs = UI::ProfileTabs;
    using ProfileClass = AccountHeader;
    using CategoryClass = CollectionCategory;
    using ChatClass = ChatCategory;
    using EmojiClass = EmojiCategory;
    using AvatarClass = AvatarCategory;

    explicit ProfilePage(QQuickItem* parent = nullptr) : MenuTab(Pagivane::Tab::Profile, parent) {}

    SCENE_REF(DeckSystem::EmojiPreviewController, emojiPreviewController)
    SCENE_REF(DeckSystem::ChatPreviewController, chatPreviewController)
    SCENE_REF(Tessaron::UI::AccountHeader, mProfile)
    SCENE_REF(Tessaron::UI::ChatCategory, chat)
    SCENE_REF(Tessaron::UI::EmojiCategory, emoji)
    SCENE_REF(Tessaron::UI::AvatarCategory, mAvatar)

    ProfileTabs currentTab = ProfileTabs::Avatar;
    // Null until the first selection; both SelectCat() overloads test for that.
    CategoryClass* lastSelectedCat = nullptr;

    void Init() const { mProfile->Init(); }
    /// Opens on the avatars and refreshes the header.
    void Show();
    void UpdateData();
    void UpdateAvatarPanel() const { mAvatar->UpdateAvatarPanel(); }

    // Switches the previous category off first, unlike the overload without an argument, which
    // only repeats Select().
    void SelectCat(CategoryClass* category);
    /// Selects the selected category again, if there is one.
    void SelectCat() const;
    // Changes the label alone; no category is switched on or off.
    void SetCurrentTab(ProfileTabs tab) { currentTab = tab; }
    void SelectRegisterForce() const { AccountHeader::ForceRegister(); }

private:
    void OnCreated() override;
    void Start() override;
    void OnPageChosen() override { UpdateData(); }
    void OnCategoryTapped(CategoryClass* category);
};

} // namespace Tessaron::UI
